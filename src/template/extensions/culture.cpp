/*
 * Writes numbers and reads dates the way one language and region does, with ICU. A Culture turns
 * its tag into a locale once and builds from it the number formatters that its methods pass to
 * Format. ParseDate tries the locale's own date patterns and ParseInvariantDate a fixed list; in
 * both the first pattern that Parse accepts wins, so the order of the patterns matters.
 */
#include "template/extensions/culture.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"

#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

namespace KivoGames {

using icu::DateFormat;
using icu::number::LocalizedNumberFormatter;

namespace {

// ICU calls do nothing once `status` holds a failure, so one test at the end covers both steps. A
// tag that ICU refuses gives the root locale.
icu::Locale LocaleOf(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // Asks for the digits 0 to 9; otherwise a locale such as "ar-EG" would bring its own.
    locale.setUnicodeKeywordValue("nu", "latn", status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU's half-up works on the size of the number: 2.5 becomes 3 and -2.5 becomes -3. The sign
// setting drops the minus from a zero, so -0.4 without decimals is "0" and not "-0".
LocalizedNumberFormatter NumberFormat(const icu::Locale& locale, int decimals, UNumberGroupingStrategy grouping) {
    return icu::number::NumberFormatter::withLocale(locale)
        .precision(icu::number::Precision::fixedFraction(decimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .sign(UNUM_SIGN_NEGATIVE)
        .grouping(grouping);
}

std::string Format(const LocalizedNumberFormatter& format, double number) {
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // The temporary string may point into the formatted number, which lives until the end of this
    // statement; by then the characters are copied into `text`.
    return format.formatDouble(number, status).toTempString(status).toUTF8String(text);
}

/// Accepts only a day that exists, with nothing left over. A text that names no time zone is taken as UTC.
std::optional<DateTime> Parse(icu::SimpleDateFormat& format, const icu::UnicodeString& pattern, std::string_view text) {
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text).trim();
    // The caller reuses one format for many patterns. Without the zone set below, a text that
    // names none would be read in the device's zone.
    format.applyPattern(pattern);
    format.setTimeZone(*icu::TimeZone::getGMT());
    // A lenient calendar would turn 31 February into a day in March instead of refusing it.
    format.setCalendarLenient(false);
    icu::ParsePosition position;
    const UDate milliseconds = format.parse(whole, position);
    // A failed parse leaves the position at 0, which differs from the length of any text but an
    // empty one; hence the separate test for empty.
    if (whole.isEmpty() || position.getIndex() != whole.length()) {
        return std::nullopt;
    }
    return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds)));
}

} // namespace

// The locale has to stay the first member, because the formatters are initialised from it in the
// order of declaration.
struct Culture::Formats {
    icu::Locale locale;
    // Groups from 1000 on, also in locales such as Spanish, which by default leave four digits
    // unseparated.
    LocalizedNumberFormatter grouped = NumberFormat(locale, 0, UNUM_GROUPING_ON_ALIGNED);
    LocalizedNumberFormatter whole = NumberFormat(locale, 0, UNUM_GROUPING_OFF);
    LocalizedNumberFormatter twoDecimals = NumberFormat(locale, 2, UNUM_GROUPING_OFF);
};

// The reference holds only until a call finds that the device's locale has changed, as the Culture
// is then replaced in place. Do not store it.
const Culture& Culture::Current() {
    auto& current = engine::PerRun<std::optional<Culture>>();
    if (!current || current->tag != engine::Device().locale) {
        current.emplace(engine::Device().locale);
    }
    return *current;
}

// `tag` is declared before `formats`, so it is already filled when LocaleOf reads it.
Culture::Culture(std::string languageTag)
    : tag(std::move(languageTag)), formats(std::make_unique<Formats>(LocaleOf(tag))) {}

// Defined here, where Formats is complete, since the unique_ptr has to be able to delete it.
Culture::~Culture() = default;

std::string Culture::Grouped(double number) const {
    return Format(formats->grouped, number);
}

std::string Culture::Whole(double number) const {
    return Format(formats->whole, number);
}

std::string Culture::WithTwoDecimals(double number) const {
    return Format(formats->twoDecimals, number);
}

std::optional<DateTime> Culture::ParseDate(std::string_view text) const {
    // Gives the locale's pattern for a pair of styles as text, or an empty pattern if ICU's format
    // is not a pattern-based one.
    const auto pattern = [this](DateFormat::EStyle date, DateFormat::EStyle time) {
        const std::unique_ptr<DateFormat> format(DateFormat::createDateTimeInstance(date, time, formats->locale));
        const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
        icu::UnicodeString found;
        return simple ? simple->toPattern(found) : found;
    };
    UErrorCode status = U_ZERO_ERROR;
    // Starts without a pattern, since Parse applies one for each attempt. If the creation fails,
    // every attempt is skipped and the result is empty.
    icu::SimpleDateFormat format(icu::UnicodeString(), formats->locale, status);
    for (const auto date : {DateFormat::kShort, DateFormat::kMedium, DateFormat::kLong, DateFormat::kFull}) {
        for (const auto time : {DateFormat::kNone, DateFormat::kShort, DateFormat::kMedium}) {
            // People leave out the comma or the word that their culture puts between the two.
            const auto bare = pattern(date, DateFormat::kNone) + " " + pattern(DateFormat::kNone, time);
            for (const icu::UnicodeString& candidate : {pattern(date, time), bare}) {
                if (const auto moment = U_SUCCESS(status) ? Parse(format, candidate, text) : std::nullopt) {
                    return moment;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<DateTime> Culture::ParseInvariantDate(std::string_view text) {
    // The year "yy" also reads four digits as they stand, while two digits are placed in ICU's
    // window of a hundred years around today.
    static constexpr const char* DATES[] = {
        "yyyy-M-d", "M/d/yy", "yyyy/M/d", "d MMMM yyyy", "MMMM d, yyyy", "EEEE, d MMMM yyyy", "EEEE, MMMM d, yyyy"};
    // The T is quoted because bare letters are pattern fields. XXX reads "Z" or an offset, and the
    // result is in UTC: 12:00:00+02:00 becomes 10:00.
    static constexpr const char* TIMES[] = {"",         " H:m",       " H:m:s",      " H:m:s.S",
                                            " H:m:s z", " h:m a",     " h:m:s a",    "'T'H:m",
                                            "'T'H:m:s", "'T'H:m:s.S", "'T'H:m:sXXX", "'T'H:m:s.SXXX"};
    UErrorCode status = U_ZERO_ERROR;
    // A fixed locale, so that the English names of months and days are read on any device.
    icu::SimpleDateFormat format(icu::UnicodeString(), icu::Locale("en_US_POSIX"), status);
    // Both are on by default, and would let through extra blanks, or a number where a month's name
    // belongs.
    format.setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, false, status);
    format.setBooleanAttribute(UDAT_PARSE_ALLOW_NUMERIC, false, status);
    // A pattern with only a date cannot take a text that goes on with a time, because Parse
    // demands the whole text; the search simply moves on to the longer patterns.
    for (const char* date : DATES) {
        for (const char* time : TIMES) {
            const auto pattern = icu::UnicodeString(date) + time;
            if (const auto moment = U_SUCCESS(status) ? Parse(format, pattern, text) : std::nullopt) {
                return moment;
            }
        }
    }
    return std::nullopt;
}

} // namespace KivoGames
