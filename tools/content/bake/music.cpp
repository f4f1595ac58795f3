/*
 * Renders a score to a stereo WAV file and a document that points to it. Each note is played once
 * and mixed into three loops of equal length: left, right and a feed for the reverberation.
 * Whatever runs past the end of a loop wraps to its beginning. The two rooms then answer the same
 * feed and are added to their sides, and only the finished mix is scaled to its peak and written
 * as 16-bit samples.
 */
#include "content/bake/music.h"

#include "content/bake/score.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace baking {

namespace {

using Channel = std::vector<float>;
using Stereo = std::array<Channel, 2>;

/// The loudest sample, as a fraction of the greatest there can be.
constexpr float PEAK = 0.7f;
constexpr float ROOM_LEVEL = 0.045f;

/// Gives back what it was fed a fixed number of samples ago.
class Delay {
public:
    explicit Delay(std::size_t samples) : line(samples) {}

    // Has to be read before Feed, which overwrites this very sample and moves on.
    float Oldest() const { return line[next]; }
    void Feed(float sample) {
        line[next] = sample;
        next = (next + 1) % line.size();
    }

private:
    Channel line;
    std::size_t next = 0;
};

/// Reverberation: echoes between walls at unrelated distances, duller each time, and then smeared.
class Room {
public:
    // `width` lengthens every path by the same number of samples, so rooms of different width
    // answer one sound differently.
    explicit Room(std::size_t width) {
        for (const std::size_t distance : {1213, 1327, 1459, 1601, 1747, 1889}) {
            walls.push_back({Delay(distance + width)});
        }
        for (const std::size_t distance : {523, 389, 241}) {
            diffusers.emplace_back(distance + width);
        }
    }

    float Answer(float sample) {
        float sum = 0;
        for (Wall& wall : walls) {
            sum += wall.path.Oldest();
            // Going only 55% of the way to each new echo takes off its high tones. Of the result
            // 0.82 is fed back, so the echo weakens on every trip and dies out.
            wall.dulled += 0.55f * (wall.path.Oldest() - wall.dulled);
            wall.path.Feed(sample + 0.82f * wall.dulled);
        }
        for (Delay& diffuser : diffusers) {
            // An all-pass filter: the 0.5 added on the way in and taken off on the way out smears
            // the echoes in time without favouring any frequency.
            const float fed = sum + 0.5f * diffuser.Oldest();
            sum = diffuser.Oldest() - 0.5f * fed;
            diffuser.Feed(fed);
        }
        return sum;
    }

private:
    struct Wall {
        Delay path;
        float dulled = 0;
    };

    std::vector<Wall> walls;
    std::vector<Delay> diffusers;
};

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// In a loop of 100 samples, a sound of 10 put at 95 fills 95 to 99 and then 0 to 4. One longer
// than the loop goes round again and adds to itself.
void MixRoundTheLoop(Channel& loop, const Channel& sound, std::size_t at, double gain) {
    for (const float sample : sound) {
        loop[at++ % loop.size()] += sample * static_cast<float>(gain);
    }
}

void AddRoom(Channel& loop, const Channel& sent, Room room) {
    // The room has heard the loop once already, so it rings at the beginning as it does at the end.
    for (const float sample : sent) {
        // The answer is dropped, as this pass is only there to fill the delays.
        room.Answer(sample);
    }
    for (std::size_t i = 0; i < loop.size(); ++i) {
        loop[i] += ROOM_LEVEL * room.Answer(sent[i]);
    }
}

Stereo Perform(const Score& score) {
    Channel sent(SamplesIn(score.seconds));
    // Both sides are copied while `sent` is still silent, which gives all three the same length;
    // AddRoom relies on that when it indexes them together.
    Stereo sides{sent, sent};
    for (const Score::Note& note : score.notes) {
        const Channel sound = note.instrument->Play(note.hertz, note.end - note.start);
        // A pan of -1 gives angle 0, all left; 0 gives 45 degrees, about 0.71 on each side; 1 is
        // all right. The squares add up to 1, so a note keeps its power wherever it is placed.
        const double angle = (note.pan + 1) * std::numbers::pi / 4;
        MixRoundTheLoop(sides[0], sound, SamplesIn(note.start), note.volume * std::cos(angle));
        MixRoundTheLoop(sides[1], sound, SamplesIn(note.start), note.volume * std::sin(angle));
        MixRoundTheLoop(sent, sound, SamplesIn(note.start), note.volume * note.instrument->echo);
    }
    AddRoom(sides[0], sent, Room(0));
    // The extra 37 samples make the right side's echoes differ from the left's, which gives the
    // single feed some breadth.
    AddRoom(sides[1], sent, Room(37));
    return sides;
}

std::string ToWav(const Stereo& sides) {
    constexpr std::size_t FRAME_BYTES = 4;
    const std::size_t frames = sides[0].size();
    std::string bytes;
    // Writes the lowest byte first, as WAV requires. A negative sample converted to std::size_t
    // keeps its two's complement in the low bytes: -2 becomes FE FF.
    const auto put = [&](std::size_t value, int width) {
        for (int i = 0; i < width; ++i) {
            bytes += static_cast<char>(value >> 8 * i);
        }
    };
    bytes += "RIFF";
    // The 36 bytes are the rest of the header after this field: 4 for "WAVE", 24 for the format
    // chunk and 8 for the head of the data chunk.
    put(36 + frames * FRAME_BYTES, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // the length of this chunk
    put(1, 2);  // plain samples
    put(sides.size(), 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * FRAME_BYTES, 4);
    put(FRAME_BYTES, 2);
    put(16, 2); // bits a sample
    bytes += "data";
    put(frames * FRAME_BYTES, 4);

    // Starts just above 0 so that a silent score is not divided by zero. Both sides share one
    // peak, which keeps their balance.
    float loudest = 1e-6f;
    for (std::size_t i = 0; i < frames; ++i) {
        loudest = std::max({loudest, std::abs(sides[0][i]), std::abs(sides[1][i])});
    }
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Channel& side : sides) {
            put(static_cast<std::size_t>(std::lround(side[i] / loudest * PEAK * INT16_MAX)), 2);
        }
    }
    return bytes;
}

} // namespace

void BakeMusic(Workbench& bench, const Path& source) {
    const Score score = Score::Parse(source, bench.Read(source));
    const std::string path = DocumentPath(source);
    bench.Write(path + ".wav", ToWav(Perform(score)));
    bench.WriteDocument(path, {{"type", "AudioClip"}, {"file", path + ".wav"}, {"length", score.seconds}});
}

} // namespace baking
