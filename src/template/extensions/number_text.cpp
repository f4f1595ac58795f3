/*
 * Large numbers are divided by the highest fitting power of a thousand, written with two decimals
 * in the current culture and given that power's suffix. The double version then trims the digits,
 * while the int and float versions keep them all. Smaller numbers skip this and are written whole.
 */
#include "template/extensions/number_text.h"

#include "template/extensions/culture.h"

#include <cmath>

namespace KivoGames {
namespace {

constexpr int THOUSAND = 1000;

struct Abbreviation {
    std::string digits;
    const char* suffix;
};

/// For a finite number of 1000 or more, reckoned in its own precision.
template <class Real>
Abbreviation Abbreviate(Real num) {
    // The truncated logarithm in base 1000 is the power: 1500000 gives 2, so 1.5 and the second
    // suffix, "m". The lower limit of 1 keeps the index valid should rounding put the logarithm of
    // 1000 just under 1.
    const int power = std::max(1, static_cast<int>(std::log(num) / static_cast<Real>(6.907755278982137)));
    const Real leading = num / static_cast<Real>(std::pow(THOUSAND, power));
    return {Culture::Current().WithTwoDecimals(leading), ExtensionHelpers::CURRENCY_ABBREVATIONS.at(power - 1)};
}

std::string WithAllDigits(float num) {
    const auto [digits, suffix] = Abbreviate(num);
    return digits + suffix;
}

} // namespace

std::string DoubleExtensions::AbbrivateNum(double num) {
    // Infinity and NaN are not below 1000, so they need their own test before a logarithm is
    // turned into an index. Negative numbers of any size are written out in full.
    if (num < THOUSAND || !std::isfinite(num)) {
        return Culture::Current().Grouped(num);
    }
    auto [digits, suffix] = Abbreviate(num);
    // Four characters stay, unless the decimal separator, whichever it is, would be the last of them.
    const std::size_t wholeDigits = digits.find_first_not_of("0123456789");
    // "1.50" keeps its length, "12.34" loses one character and "123.45" is cut before the
    // separator. Counting from the end also works for a separator of several bytes.
    digits.resize(wholeDigits >= 3 ? wholeDigits : digits.size() - (wholeDigits - 1));
    return digits + suffix;
}

std::string DoubleExtensions::ToIntString(double num) {
    return Culture::Current().Whole(num);
}

std::string IntegerExtensions::AbbrivateNum(int num) {
    return num < THOUSAND ? std::to_string(num) : WithAllDigits(static_cast<float>(num));
}

std::string IntegerExtensions::AbbrivateNum(std::uint64_t num) {
    return DoubleExtensions::AbbrivateNum(static_cast<double>(num));
}

std::string IntegerExtensions::GetOrderText(int index) {
    // The tens digit is tested first, so 11, 12, 13 and 112 get "th", while 22 gets "nd".
    const int last = index % 100 / 10 == 1 ? 0 : index % 10;
    return std::to_string(index) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string FloatExtensions::AbbrivateNum(float num) {
    // Rounding down first keeps 999.9 at 999; ToIntString alone would round it up to 1000.
    const float whole = std::floor(num);
    return whole < THOUSAND || !std::isfinite(whole) ? ToIntString(whole) : WithAllDigits(whole);
}

std::string FloatExtensions::ToIntString(float num) {
    return DoubleExtensions::ToIntString(num);
}

} // namespace KivoGames
