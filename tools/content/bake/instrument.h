#pragma once

#include <string_view>
#include <vector>

namespace baking {

constexpr int SAMPLE_RATE = 44100;

/// A timbre: a few sine waves that die away, each at its own pace.
struct Instrument {
    struct Partial {
        /// Its frequency, as a multiple of the note's.
        double ratio;
        double level;
        /// Seconds in which it falls to 1/e.
        double decay;
    };

    /// Null when there is none of that name.
    static const Instrument* Find(std::string_view name);

    /// The samples of one note that is held for that long. They begin and end in silence.
    std::vector<float> Play(double hertz, double seconds) const;

    std::string_view name;
    /// Seconds to swell, and to fade once let go.
    double attack;
    double release;
    /// How much of it the room gives back.
    double echo;
    std::vector<Partial> partials;
};

} // namespace baking
