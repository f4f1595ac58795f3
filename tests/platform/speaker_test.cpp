/*
 * Plays a real sound file through the speaker, with environment variables choosing SDL's audio
 * driver. One test compares the bytes that reach the driver with the file's own, the other runs
 * every call with no usable card. The variables are set before the speaker is built, and the
 * destructor removes them so that later tests don't inherit them.
 */
#include "platform/speaker.h"
#include "support/test_run.h"

#include <thread>

namespace {

class SpeakerTest : public support::TestRun {
protected:
    ~SpeakerTest() override {
        for (const char* name : {"SDL_AUDIODRIVER", "AUDIODEV"}) {
            unsetenv(name);
        }
    }

    const std::string theme = support::ContentFolder() + "/audio/theme.wav";
};

TEST_F(SpeakerTest, SendsTheSoundToTheCardUnchanged) {
    // This driver is a card that writes what it is given to a file.
    const std::string recording = dataFolder.Path() + "/heard";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    constexpr std::size_t BYTES_PER_SECOND = engine::Mixer::FRAMES_PER_SECOND * sizeof(engine::Mixer::Frame);
    // Bytes from a little after the fifth second, where playing starts. Any change of volume, rate
    // or format would keep them from being found.
    const std::string passage = support::ReadFile(theme).substr(5 * BYTES_PER_SECOND + 8000, 4000);

    platform::Speaker speaker;
    EXPECT_THROW(speaker.Start(theme + ".lost", 0, 1, false), std::runtime_error);
    speaker.Start(theme, 5, 1, true);
    EXPECT_TRUE(StepUntil([&] {
        // Sound is written in real time, so each try waits a little.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return support::ReadFile(recording).find(passage) != std::string::npos;
    }));
}

TEST_F(SpeakerTest, WithoutACardNothingFailsAndNothingIsSaid) {
    // The second asks for a card that no machine has.
    for (const auto& [driver, device] : {std::pair("none", ""), {"alsa", "hw:97"}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("AUDIODEV", device, 1);
        testing::internal::CaptureStderr();
        {
            // The inner scope destroys the speaker before stderr is read, so messages from its
            // shutdown count too.
            platform::Speaker speaker;
            EXPECT_NO_THROW({
                const auto voice = speaker.Start(theme, 0, 1, true);
                speaker.Adjust(voice, 0.5, true);
                speaker.Stop(voice);
            });
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
    }
}

} // namespace
