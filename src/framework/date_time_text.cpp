/*
 * Turns moments into date and time text and back through one shared ICU formatter fixed to GMT.
 * Local time is made by shifting the seconds by the device's offset before formatting, and undone
 * by shifting back after parsing. A round trip therefore needs the same offset both times, and it
 * loses fractions of a second.
 */
#include "framework/date_time_text.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <stdexcept>

namespace KivoGames::Framework {

using namespace engine;

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

/// Slow to make, so a run has one.
struct CultureFormat {
    CultureFormat() {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = icu::Locale::forLanguageTag(Device().locale, status);
        status = U_ZERO_ERROR; // A tag that cannot be read still gives a usable locale.
        // The skeleton only names the wanted parts; the locale settles their order and whether
        // hours run to 12 or 24.
        format.reset(icu::DateFormat::createInstanceForSkeleton(
            "yMdjms", locale.isBogus() ? icu::Locale::getRoot() : locale, status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("dates cannot be formatted: ") + u_errorName(status));
        }
        // Otherwise the formatter would use the default time zone, and LocalTimeText's offset
        // could count twice.
        format->setTimeZone(*icu::TimeZone::getGMT());
    }

    std::unique_ptr<icu::DateFormat> format;
};

} // namespace

std::string UtcText(double unixSeconds) {
    icu::UnicodeString text;
    std::string utf8;
    return PerRun<CultureFormat>().format->format(unixSeconds * MILLISECONDS_PER_SECOND, text).toUTF8String(utf8);
}

std::string LocalTimeText(double unixSeconds) {
    return UtcText(unixSeconds + Device().utcOffsetSeconds);
}

std::optional<double> ParseLocalTime(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate moment = PerRun<CultureFormat>().format->parse(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    // With an offset of 7200, a text for 02:00:00 on 1 January 1970 parses as 7200 seconds and
    // gives 0.
    return moment / MILLISECONDS_PER_SECOND - Device().utcOffsetSeconds;
}

} // namespace KivoGames::Framework
