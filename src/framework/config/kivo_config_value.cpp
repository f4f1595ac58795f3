#include "framework/config/kivo_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace KivoGames::Framework::Config {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::any_of(words, [&](std::string_view word) { return std::ranges::equal(text, word, {}, lower); });
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<bool> KivoConfigValue::BooleanValue() const {
    if (IsOneOf(value, {"1", "true", "t", "yes", "y", "on"})) {
        return true;
    }
    if (IsOneOf(value, {"0", "false", "f", "no", "n", "off", ""})) {
        return false;
    }
    return std::nullopt;
}

std::optional<double> KivoConfigValue::DoubleValue() const {
    const std::optional<double> number = ParseWhole<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> KivoConfigValue::LongValue() const {
    return ParseWhole<std::int64_t>(value);
}

} // namespace KivoGames::Framework::Config
