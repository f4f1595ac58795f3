/*
 * Drives an audio source against a fake device, and the real mixer against plain buffers. The fake
 * keeps the volume and start position of a single voice, and an empty volume means silence. Tests
 * move time forward and compare what the source reports with what the device was told.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/test_run.h"

namespace engine {
namespace {

/// Remembers the one voice that should be heard.
struct FakeDevice final : AudioDevice {
    Voice Start(const std::string&, double seconds, float startVolume, bool) override {
        if (isBroken) {
            throw std::runtime_error("unreadable");
        }
        // The source has to stop its old voice before it starts another.
        EXPECT_FALSE(volume) << "a second voice";
        startedAt = seconds;
        volume = startVolume;
        return {};
    }
    void Adjust(Voice, float newVolume, bool) override { volume = newVolume; }
    void Stop(Voice) override { volume.reset(); }

    std::optional<float> volume;
    double startedAt = -1;
    bool isBroken = false;
};

class AudioTest : public support::TestRun {
protected:
    void SetUp() override {
        // The device must be in the options before the base class sets up the run, and before a
        // source exists that could play on it.
        options.audio = &device;
        TestRun::SetUp();
        source = Make<AudioSource>(R"({"components": {"AudioSource": {"volume": 0.5, "group": {"type": "MixerGroup"},
            "clip": {"type": "AudioClip", "file": "beep.wav", "length": 2}}}})");
    }

    FakeDevice device;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, PausesResumesAndEndsOnUnscaledTime) {
    Time().scale = 0;
    source->group->volume = 0.5;
    Advance(0.5);
    // The volumes of source and group multiply, 0.5 * 0.5. The source plays without a call to
    // Play, and a time scale of 0 does not hold it up.
    EXPECT_EQ(device.volume, 0.25f);

    source->Pause();
    Advance(3);
    EXPECT_FALSE(source->IsPlaying() || device.volume);
    source->Resume();
    // The 3 s of the pause do not count, so the new voice starts where the old one stopped.
    EXPECT_NEAR(device.startedAt, 0.5, 1e-3);

    // 0.5 + 1.6 is 2.1 s, just past the clip's 2 s.
    Advance(1.6);
    EXPECT_FALSE(source->IsPlaying() || device.volume);
    EXPECT_EQ(source->Position(), 0);

    source->loops = true;
    source->Play();
    Advance(2.5);
    // A looping position wraps at the length: 2.5 - 2 = 0.5.
    EXPECT_NEAR(source->Position(), 0.5, 1e-3);
    source->Object().DestroyNow();
    EXPECT_FALSE(device.volume);
}

TEST_F(AudioTest, WaitsInSilenceInTheBackground) {
    Advance(0.5);
    App().SetPaused(true);
    Step();
    EXPECT_FALSE(device.volume);
    EXPECT_TRUE(source->IsPlaying());

    App().SetPaused(false);
    App().Tick(600);
    EXPECT_TRUE(device.volume);
    // The long tick after the return must not be taken for playing time, or this clip of 2 s would
    // be over.
    EXPECT_NEAR(device.startedAt, 0.5, 1e-3);
}

TEST_F(AudioTest, AnUnreadableClipIsOneFault) {
    device.isBroken = true;
    source->Play();
    Step(3);
    ExpectFault("unreadable");
}

TEST(MixerTest, FadesLoopsAndSaturates) {
    const std::vector<Mixer::Frame> sound(700, {20000, -10000});
    std::vector<Mixer::Frame> heard(2000);
    Mixer mixer;

    const auto looping = mixer.Start(sound, 100, 1, true);
    mixer.Start(sound, 0, 1, false);
    mixer.Fill(heard);
    EXPECT_LT(heard[0].left, 200);
    // Both voices sound here, and 20000 + 20000 is held at 32767 instead of wrapping round to a
    // negative value. On the right, -20000 still fits.
    EXPECT_EQ(heard[600].left, INT16_MAX);
    EXPECT_EQ(heard[600].right, -20000);
    EXPECT_EQ(heard.back().left, 20000);

    mixer.Stop(looping);
    // Adjusting a stopped voice must not revive it: the next buffer starts near full volume and
    // fades to 0.
    mixer.Adjust(looping, 1, true);
    mixer.Fill(heard);
    EXPECT_GT(heard[0].left, 19000);
    EXPECT_EQ(heard.back().left, 0);
}

} // namespace
} // namespace engine
