/*
 * Turns a length of time into short English text. Counts splits the span into days, hours, minutes
 * and seconds and finds the largest unit above zero; the formatting functions then pick their
 * counts and the matching names from UNITS by the same index. The colon form takes just the
 * seconds from it and counts its minutes from the whole span.
 */
#include "template/extensions/time_text.h"

#include "engine/core/game_time.h"

#include <fmt/core.h>

#include <array>

namespace KivoGames {
namespace {

struct Unit {
    std::string_view letter;
    std::string_view abbreviation;
    std::string_view word;
};

// Ordered from largest to smallest, in step with the counts in Counts::of. TimeFormat relies on
// the next index being the next smaller unit.
constexpr std::array<Unit, 4> UNITS{
    {{"d", "d", "day"}, {"h", "hr", "hour"}, {"m", "min", "minute"}, {"s", "sec", "second"}}};
constexpr std::size_t SECONDS = UNITS.size() - 1;

/// A span split into UNITS. Every count of a negative span is zero or negative.
struct Counts {
    explicit Counts(TimeSpan span) {
        const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
        // Each count is what the larger units leave over. 104400 seconds give 1 day, 29 % 24 = 5
        // hours, 1740 % 60 = 0 minutes and 0 seconds.
        of = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
        // Stops at the seconds even when they are zero, so largest is a valid index for a zero or
        // negative span as well.
        while (largest < SECONDS && of[largest] <= 0) {
            ++largest;
        }
    }

    std::array<std::int64_t, UNITS.size()> of;
    /// The first unit whose count is above zero, or else the seconds.
    std::size_t largest = 0;
};

} // namespace

std::string TimeSpanExtensions::TimeFormat(TimeSpan span, bool isShort) {
    const Counts counts(span);
    const auto text = [&](std::size_t unit) {
        return fmt::format("{}{}", counts.of[unit], isShort ? UNITS[unit].letter : UNITS[unit].abbreviation);
    };
    // The seconds have no smaller unit, so they stand alone; otherwise the index plus one stays
    // within UNITS. The second part is shown even when it is zero, as in "2h 0m".
    return counts.largest == SECONDS ? text(SECONDS) : text(counts.largest) + " " + text(counts.largest + 1);
}

std::string TimeSpanExtensions::TimeFormatSingleElement(TimeSpan span) {
    // The names bind to the members of Counts in their order of declaration, so reordering those
    // would swap the two.
    const auto [of, largest] = Counts(span);
    return fmt::format("{} {}{}", of[largest], UNITS[largest].word, of[largest] > 1 || largest == SECONDS ? "s" : "");
}

std::string TimeSpanExtensions::TimeFormatSingleElementShort(TimeSpan span) {
    const auto [of, largest] = Counts(span);
    return of[largest] > 0 ? fmt::format("{}{}", of[largest], UNITS[largest].letter) : "0";
}

std::string TimeSpanExtensions::ShortTimeFormatColon(TimeSpan span) {
    // 3725 seconds give 62 whole minutes and 3725 % 60 = 5, so "62:5".
    return fmt::format("{}:{}", std::chrono::duration_cast<std::chrono::minutes>(span).count(),
                       Counts(span).of[SECONDS]);
}

TimeSpan DateTimeExtensions::TimeRemaining(DateTime utcTimestamp) {
    return TimeSpan(engine::Time().UnixSeconds()) - utcTimestamp.time_since_epoch();
}

} // namespace KivoGames
