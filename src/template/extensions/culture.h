#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace KivoGames {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// How one language and region writes numbers and dates. Digits are always 0 to 9, and a half rounds away from zero.
class Culture {
public:
    /// The device's.
    static const Culture& Current();

    /// Takes a language tag such as "de-DE".
    explicit Culture(std::string languageTag);
    ~Culture();

    /// Rounded to a whole number, with group separators.
    std::string Grouped(double number) const;
    /// Rounded to a whole number, without separators.
    std::string Whole(double number) const;
    std::string WithTwoDecimals(double number) const;

    /// A date, with or without a time, in one of the culture's own styles.
    std::optional<DateTime> ParseDate(std::string_view text) const;
    /// A date as programs write it: ISO 8601, month/day/year, or with the month's English name.
    static std::optional<DateTime> ParseInvariantDate(std::string_view text);

private:
    struct Formats;

    std::string tag;
    std::unique_ptr<const Formats> formats;
};

} // namespace KivoGames
