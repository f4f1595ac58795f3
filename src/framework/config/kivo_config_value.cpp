/*
 * Reads a text as a boolean, a floating-point number or a whole number. Booleans are looked up in
 * two word lists, and numbers must use up the whole text.
 */
#include "framework/config/kivo_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>

namespace KivoGames::Framework::Config {
namespace {

constexpr std::string_view booleanTruePattern[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view booleanFalsePattern[] = {"0", "false", "f", "no", "n", "off", ""};

bool IsOneOf(std::string_view text, std::span<const std::string_view> words) {
    // The parameter is an unsigned char because tolower is undefined for most negative values.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // Only the text is lowered, so the words in the lists must be in lower case.
    return std::ranges::any_of(words, [&](std::string_view word) { return std::ranges::equal(text, word, {}, lower); });
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12" passes, while "12a", " 12", "+12", the empty text and a number too large for the type
    // give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<bool> KivoConfigValue::BooleanValue() const {
    if (IsOneOf(value, booleanTruePattern)) {
        return true;
    }
    if (IsOneOf(value, booleanFalsePattern)) {
        return false;
    }
    return std::nullopt;
}

std::optional<double> KivoConfigValue::DoubleValue() const {
    const std::optional<double> number = ParseWhole<double>(value);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> KivoConfigValue::LongValue() const {
    return ParseWhole<std::int64_t>(value);
}

} // namespace KivoGames::Framework::Config
