/*
 * Checks music at both ends: a written score must parse into notes with the right pitch and time,
 * and the finished theme must be loud enough, stay below clipping and loop without a click. The
 * second test reads the raw samples from the clip's file, since the seam shows only there.
 */
#include "content/bake/score.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "support/test_run.h"

#include <cstring>

namespace {

using MusicTest = support::TestRun;

TEST_F(MusicTest, AScoreBecomesNotesInTime) {
    // At tempo 60 a bar lasts 4 seconds. The first bar has eight slots in swung pairs, so C#5
    // starts at 0.6 instead of 0.5. The chord starts at 3, and the dashes hold it through the
    // first half of the next bar, to 6.
    const auto score = baking::Score::Parse("tune", "tempo 60\nswing 0.6\nvoice bell 1 0 // high\n"
                                                    "| A4 C#5 . . . . Bb3+A5 - | - . |\n");
    EXPECT_EQ(score.seconds, 8);
    const std::vector<std::array<double, 3>> wanted{{440, 0, 0.6}, {554.37, 0.6, 1}, {233.08, 3, 6}, {880, 3, 6}};
    ASSERT_EQ(score.notes.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto& note = score.notes[i];
        EXPECT_THAT((std::array{note.hertz, note.start, note.end}),
                    testing::Pointwise(testing::DoubleNear(0.02), wanted[i]));
    }
}

TEST_F(MusicTest, TheThemeNeitherClipsNorClicksWhereItLoops) {
    constexpr std::size_t HEADER_BYTES = 44;
    const auto clip = engine::Assets().Load<engine::AudioClip>("audio/theme");
    const std::string bytes = support::ReadFile(engine::Assets().FilePath(clip->File()));
    std::vector<std::int16_t> samples((bytes.size() - HEADER_BYTES) / 2);
    std::memcpy(samples.data(), bytes.data() + HEADER_BYTES, samples.size() * 2);
    // The samples of two channels alternate, hence the division by 2 to get the length.
    ASSERT_NEAR(samples.size() / 2.0 / baking::SAMPLE_RATE, clip->Length(), 1e-4);

    // The signs turn both values into int, so even -32768 can be negated without overflow.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(16000), testing::Lt(30000)));

    // A click is a corner in the wave, so the seam must bend no more sharply than the music just before it.
    const auto bendAt = [&](std::size_t i) {
        // Neighbours in the same channel are two samples apart. A straight run such as 100, 200,
        // 300 gives 0, while 100, 200, 100 gives 200. The remainder wraps past the end to the
        // start of the loop.
        return std::abs(samples[i - 2] - 2 * samples[i % samples.size()] + samples[(i + 2) % samples.size()]);
    };
    int usual = 0;
    // Stops two samples early, so that no bend measured here reaches across the seam.
    for (std::size_t i = samples.size() - 2000; i < samples.size() - 2; ++i) {
        usual = std::max(usual, bendAt(i));
    }
    for (std::size_t i = samples.size() - 2; i < samples.size() + 2; ++i) {
        EXPECT_LE(bendAt(i), usual);
    }
}

} // namespace
