/*
 * Turns the words of a command into numbers and points, and throws with the offending word in the
 * message when one does not fit. The public methods differ in type and range and share Parse for
 * the work.
 */
#include "drive/arguments.h"

#include "drive/sight.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace drive {
namespace {

template <class Number>
Number Parse(const std::string& word, Number min, Number max, std::string_view what) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so "12px" fails, as does "1.5" where a whole number is
    // wanted. The range is tested in this negated form so that a NaN, for which both comparisons
    // are false, is refused too.
    if (error != std::errc() || stop != end || !(min <= number && number <= max)) {
        throw std::runtime_error(fmt::format("\"{}\" is not {} from {} to {}", word, what, min, max));
    }
    return number;
}

float Coordinate(const std::string& word) {
    return Parse(word, -100'000.0f, 100'000.0f, "a coordinate");
}

} // namespace

int Arguments::Count(std::size_t index) const {
    return Parse(words[index], 0, 1'000'000'000, "a whole number");
}

double Arguments::Seconds(std::size_t index) const {
    return Parse(words[index], 0.0, 10'000'000.0, "a number of seconds");
}

float Arguments::Factor(std::size_t index) const {
    return Parse(words[index], 0.001f, 1000.0f, "a factor");
}

engine::Vec2 Arguments::Point(std::size_t index) const {
    const engine::Vec2 point = FlipVertically({Coordinate(words[index]), Coordinate(words[index + 1])});
    if (!IsOnScreen(point)) {
        throw std::runtime_error(fmt::format("{} {} is off the screen", words[index], words[index + 1]));
    }
    return point;
}

} // namespace drive
