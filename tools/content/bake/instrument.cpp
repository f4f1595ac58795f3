/*
 * Turns a note into samples by adding up dying sine waves and shaping the sum with a swell and a
 * fade. Find picks a timbre from a fixed table, and Play works from that timbre's numbers alone.
 * The sum is not scaled to any limit, so whoever mixes the notes has to set the final loudness.
 */
#include "content/bake/instrument.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace baking {

namespace {

/// From 0 to 1 with no corner at either end.
double SmoothRise(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

const Instrument* Instrument::Find(std::string_view name) {
    // A row holds name, attack, release and echo, then ratio, level and decay for each partial.
    // The table is built once and not changed, so pointers into it stay valid.
    static const std::vector<Instrument> instruments{
        {"marimba", 0.004, 0.9, 1.0, {{1, 1, 0.42}, {2, 0.07, 0.2}, {4, 0.16, 0.06}, {9.9, 0.025, 0.012}}},
        {"bell", 0.003, 1.8, 1.5, {{1, 0.6, 0.8}, {1.002, 0.4, 0.9}, {2, 0.16, 0.35}, {5.4, 0.04, 0.05}}},
        {"pluck", 0.005, 0.25, 0.8, {{1, 1, 0.4}, {2, 0.5, 0.24}, {3, 0.26, 0.14}, {4, 0.1, 0.09}, {5, 0.06, 0.05}}},
        {"pad", 0.5, 0.5, 1.5, {{0.998, 0.3, 8}, {1.001, 0.7, 8}, {2.003, 0.2, 5}, {2.997, 0.06, 4}}},
        // Its overtones are what a phone's small speaker can play of it.
        {"bass", 0.012, 0.15, 0.1, {{1, 1, 0.8}, {2, 0.55, 0.45}, {3, 0.22, 0.25}, {4, 0.08, 0.12}}},
    };
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    return found == instruments.end() ? nullptr : &*found;
}

std::vector<float> Instrument::Play(double hertz, double seconds) const {
    std::vector<float> samples(static_cast<std::size_t>((seconds + release) * SAMPLE_RATE));
    for (const Partial& partial : partials) {
        const double turnsPerSample = hertz * partial.ratio / SAMPLE_RATE;
        // Half a turn a sample is the highest pitch that samples can hold; anything above would
        // sound as a false lower tone. At 2500 Hz the marimba's 9.9 partial would need 24750 Hz,
        // over the limit of 22050.
        if (turnsPerSample >= 0.5) {
            continue;
        }
        // A point that turns and shrinks a little each sample traces a dying sine wave.
        const std::complex<double> step =
            std::polar(std::exp(-1 / (partial.decay * SAMPLE_RATE)), 2 * std::numbers::pi * turnsPerSample);
        // It starts on the real axis, so the imaginary part, which is the sample, starts at 0
        // without a click.
        std::complex<double> point = partial.level;
        for (auto sample = samples.begin(); sample != samples.end() && std::norm(point) > 1e-12; ++sample) {
            *sample += static_cast<float>(point.imag());
            point *= step;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        // Until `seconds` the second factor is 1, because SmoothRise clamps its negative input;
        // from there it falls to 0 over the release.
        samples[i] *= static_cast<float>(SmoothRise(time / attack) * (1 - SmoothRise((time - seconds) / release)));
    }
    return samples;
}

} // namespace baking
