#pragma once

#include <array>
#include <cstdint>
#include <string>

// Numbers as texts for display, in the device's culture. One that is not finite gives the culture's sign for that.

namespace KivoGames::ExtensionHelpers {

/// The suffixes for the powers of a thousand: "k", "m", "b", "t", "q", then "aa" to "zz".
inline constexpr auto CURRENCY_ABBREVATIONS = [] {
    std::array<char[3], 5 + 26 * 26> suffixes{{"k", "m", "b", "t", "q"}};
    for (int i = 0; i < 26 * 26; ++i) {
        suffixes[5 + i][0] = static_cast<char>('a' + i / 26);
        suffixes[5 + i][1] = static_cast<char>('a' + i % 26);
    }
    return suffixes;
}();

} // namespace KivoGames::ExtensionHelpers

namespace KivoGames::DoubleExtensions {

/// From 1000 on, cut to three digits with a suffix: 1.50k, 12.3k, 123k. Below that, whole and grouped.
std::string AbbrivateNum(double num);
/// Rounded, without separators.
std::string ToIntString(double num);

} // namespace KivoGames::DoubleExtensions

namespace KivoGames::IntegerExtensions {

/// From 1000 on, always two decimals and a suffix: 123.46k.
std::string AbbrivateNum(int num);
/// As for a double.
std::string AbbrivateNum(std::uint64_t num);
/// The English ordinal: 1st, 12th, 23rd.
std::string GetOrderText(int index);

} // namespace KivoGames::IntegerExtensions

namespace KivoGames::FloatExtensions {

/// As for the integer below it.
std::string AbbrivateNum(float num);
std::string ToIntString(float num);

} // namespace KivoGames::FloatExtensions
