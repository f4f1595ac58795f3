/*
 * Fixes the exact text that the number, time, string and date helpers produce or accept. Most
 * tests are tables of input and expected output, so a changed format shows up as one failing row.
 * Some helpers read the device's locale when they are called, which is why tests can switch it
 * between two calls. The fixture starts in US English to keep results independent of the machine
 * that runs them.
 */
#include "support/test_run.h"
#include "template/extensions/number_text.h"
#include "template/extensions/string_extensions.h"
#include "template/extensions/time_text.h"

#include <cmath>

namespace KivoGames {
namespace {

using namespace engine;
using namespace std::chrono;
using namespace StringExtensions;

class Texts : public support::TestRun {
protected:
    // The constructor runs before SetUp, so the run already starts with this locale.
    Texts() { options.device.locale = "en-US"; }
};

TEST_F(Texts, DoublesAreCutToThreeDigitsInTheDevicesCulture) {
    struct Case {
        double number;
        const char* english;
        const char* german;
    };
    // From 1000 on, three digits are shown. With one decimal the rest is cut, so 12.39 becomes
    // 12.3, but 999.999 becomes 1000 and keeps its k. After q come letter pairs from aa at 1e18.
    // 1.79e308 is 179 times 1e306, which is 96 steps of a thousand after aa; 96 = 3 * 26 + 18
    // gives d and s.
    const Case cases[] = {
        {999, "999", "999"},        {-5000, "-5,000", "-5.000"}, {-0.4, "0", "0"},
        {1000, "1.00k", "1,00k"},   {1500, "1.50k", "1,50k"},    {12'345, "12.3k", "12,3k"},
        {12'390, "12.3k", "12,3k"}, {123'456, "123k", "123k"},   {999'999, "1000k", "1000k"},
        {1e6, "1.00m", "1,00m"},    {2.5e9, "2.50b", "2,50b"},   {2e15, "2.00q", "2,00q"},
        {3e18, "3.00aa", "3,00aa"}, {4e21, "4.00ab", "4,00ab"},  {1.79e308, "179ds", "179ds"},
        {INFINITY, "∞", "∞"},       {NAN, "NaN", "NaN"},
    };
    for (const auto& [number, english, german] : cases) {
        Device().locale = "en-US";
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(number), english);
        Device().locale = "de-DE";
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(number), german);
    }
    // Arabic and a name that is no locale both give the English form instead of an error.
    for (const char* locale : {"ar-EG", "", "not a locale"}) {
        Device().locale = locale;
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(12'345), "12.3k") << locale;
    }
}

TEST_F(Texts, OtherNumbers) {
    // Integers round to two decimals, unlike doubles: 123,456 is 123.46k here and 123k there.
    // Unsigned 64-bit values take the three-digit form. Floats below 1000 are cut, while a
    // negative half such as -1500.5 goes away from zero.
    const std::pair<std::string, const char*> cases[] = {
        {IntegerExtensions::AbbrivateNum(-5000), "-5000"},
        {IntegerExtensions::AbbrivateNum(1000), "1.00k"},
        {IntegerExtensions::AbbrivateNum(1500), "1.50k"},
        {IntegerExtensions::AbbrivateNum(123'456), "123.46k"},
        {IntegerExtensions::AbbrivateNum(2'147'483'647), "2.15b"},
        {IntegerExtensions::AbbrivateNum(~std::uint64_t{0}), "18.4aa"},
        {FloatExtensions::AbbrivateNum(999.9f), "999"},
        {FloatExtensions::AbbrivateNum(-1500.5f), "-1501"},
        {FloatExtensions::AbbrivateNum(5e12f), "5.00t"},
        {FloatExtensions::AbbrivateNum(INFINITY), "∞"},
        {FloatExtensions::ToIntString(0.4f), "0"},
        {DoubleExtensions::ToIntString(12'344.5), "12345"},
        {DoubleExtensions::ToIntString(2.6), "3"},
        {ExtensionHelpers::CURRENCY_ABBREVATIONS.back(), "zz"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    for (const char* ordinal :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "111th", "112th", "122nd", "0th", "-1th"}) {
        // stoi stops at the first letter, so the expected text also serves as the input. 11, 12
        // and 13 take "th" in every hundred, hence 111th beside 122nd.
        EXPECT_EQ(IntegerExtensions::GetOrderText(std::stoi(ordinal)), ordinal);
    }
}

TEST_F(Texts, TimeSpans) {
    using namespace TimeSpanExtensions;
    // Each text joins five formats in the order of the call below. The colon form counts total
    // minutes without padding: 29 hours are 1740:0, and 3725 seconds are 62:5. Fractions of a
    // second are cut. For -90 seconds the worded forms show just the part of -30 seconds.
    const std::pair<TimeSpan, const char*> cases[] = {
        {29h, "1d 5hr|1d 5h|1 day|1d|1740:0"},    {36h, "1d 12hr|1d 12h|1 day|1d|2160:0"},
        {49h, "2d 1hr|2d 1h|2 days|2d|2940:0"},   {3725s, "1hr 2min|1h 2m|1 hour|1h|62:5"},
        {65s, "1min 5sec|1m 5s|1 minute|1m|1:5"}, {59min + 59s, "59min 59sec|59m 59s|59 minutes|59m|59:59"},
        {1s, "1sec|1s|1 seconds|1s|0:1"},         {1.9s, "1sec|1s|1 seconds|1s|0:1"},
        {0s, "0sec|0s|0 seconds|0|0:0"},          {-90s, "-30sec|-30s|-30 seconds|0|-1:-30"},
    };
    for (const auto& [span, texts] : cases) {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", TimeFormat(span), TimeFormat(span, true), TimeFormatSingleElement(span),
                              TimeFormatSingleElementShort(span), ShortTimeFormatColon(span)),
                  texts);
    }
    const DateTime ahead(seconds(static_cast<std::int64_t>(Time().UnixSeconds()) + 60));
    // The result is now minus the given date, so a moment still to come is negative. One second of
    // slack covers the cut fraction and the time that passes between the calls.
    EXPECT_NEAR(DateTimeExtensions::TimeRemaining(ahead).count(), -60, 1);
}

TEST_F(Texts, Strings) {
    // Lengths count characters and not bytes: the four letters kept of "größer" take six bytes in
    // UTF-8. White space includes the no-break and wide Unicode spaces. In title case a word in
    // capitals is kept, and a letter after a hyphen is raised but one after an apostrophe is not.
    const std::pair<std::string, const char*> cases[] = {
        {RemoveFirstInstanceOfString("banana", "an"), "bana"},
        {RemoveFirstInstanceOfString("banana", "AN"), "banana"},
        {Truncate("größer", 4), "größ"},
        {Truncate("abcdef", 3), "abc"},
        {Truncate("abcdef", 10), "abcdef"},
        {RemoveAllWhiteSpaces(" a\tb\u00A0\n😀 "), "ab😀"},
        {Trim("\u00A0 a\u2003b\t\n\u3000"), "a\u2003b"},
        {Trim("😀 "), "😀"},
        {Trim(" \u00A0 "), ""},
        {EscapeURL("a b+c&d=ü/-_."), "a%20b%2Bc%26d%3D%C3%BC%2F-_."},
        {ToTitleCase("the NASA cat's éPIC x-ray"), "The NASA Cat's Épic X-Ray"},
        {ToCurrencySymbol("eur"), "€"},
        {ToCurrencySymbol("USD"), "$"},
        {ToCurrencySymbol("zzz"), "zzz"},
        {ToCurrencySymbol(""), ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_THROW(Truncate("abc", -1), std::out_of_range);
}

TEST_F(Texts, DatesAreReadInTheInvariantCultureFirst) {
    Device().locale = "de-DE";
    const DateTime day = sys_days(2021y / March / 4);
    const DateTime fallback(1s);
    // The slashed date puts the month first even on a German device, while the dotted and
    // German-worded ones are read day first. An offset is converted to UTC, so 17:05 at +02:00
    // becomes 15:05. An impossible day or trailing words make the whole text invalid and give the
    // fallback.
    const std::pair<const char*, DateTime> cases[] = {
        {"2021-03-04", day},
        {"2021-03-04T17:05:06.25+02:00", day + 15h + 5min + 6250ms},
        {"2021-03-04T17:05:06Z", day + 17h + 5min + 6s},
        {" 03/04/2021 5:05 PM ", day + 17h + 5min},
        {"2021/03/04 17:05:06", day + 17h + 5min + 6s},
        {"Thu, 04 Mar 2021 17:05:06 GMT", day + 17h + 5min + 6s},
        {"March 4, 2021", day},
        {"04.03.2021", day},
        {"04.03.2021 17:05", day + 17h + 5min},
        {"4. März 2021", day},
        {"2021-02-30", fallback},
        {"2021-03-04 or so", fallback},
        {"", fallback},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ((StringToDateTime(text, fallback) - expected).count(), 0) << text;
    }
}

} // namespace
} // namespace KivoGames
