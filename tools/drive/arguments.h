#pragma once

#include "engine/core/math.h"

#include <span>
#include <string>

namespace drive {

/// The words after a command's name. Asking for one as what it is not throws.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> given) : words(given) {}

    const std::string& Word(std::size_t index) const { return words[index]; }
    int Count(std::size_t index) const;
    double Seconds(std::size_t index) const;
    float Factor(std::size_t index) const;
    /// This word and the next, as the engine counts points.
    engine::Vec2 Point(std::size_t index) const;

private:
    std::span<const std::string> words;
};

} // namespace drive
