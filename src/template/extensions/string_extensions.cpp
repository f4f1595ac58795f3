/*
 * Edits and converts texts that come in and go out as UTF-8. Where characters matter, a text is
 * decoded into an ICU UnicodeString, worked on as UTF-16 and handed back through ToUtf8; removing
 * a substring and escaping a URL work on the bytes directly. Case changes and word splitting use
 * ICU's root locale, so the device's language does not alter their result. The functions share no
 * state.
 */
#include "template/extensions/string_extensions.h"

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>

#include <span>
#include <stdexcept>

namespace KivoGames::StringExtensions {

using icu::UnicodeString;

namespace {

std::string ToUtf8(const UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

// Unlike std::isalnum this does not depend on the C locale, and the bytes of a character outside
// ASCII fall in none of the ranges.
bool IsSafeInUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("*-._").find(c) != std::string_view::npos;
}

} // namespace

std::string RemoveFirstInstanceOfString(std::string value, std::string_view removeString) {
    // An empty removeString is found at 0 and erases nothing.
    if (const std::size_t start = value.find(removeString); start != std::string::npos) {
        value.erase(start, removeString.size());
    }
    return value;
}

std::string Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0 && !value.empty()) {
        throw std::out_of_range("A text cannot be cut to a negative length");
    }
    const auto text = UnicodeString::fromUTF8(value);
    // moveIndex32 steps over whole code points and stops at the end of the text, so a pair is not
    // split and a large maxLength gives the whole text. For an "a", an emoji and a "b" cut to 2,
    // the index is 3, as the emoji takes two units.
    return ToUtf8(text.tempSubString(0, text.moveIndex32(0, maxLength)));
}

std::string RemoveAllWhiteSpaces(std::string_view text) {
    const auto all = UnicodeString::fromUTF8(text);
    UnicodeString kept;
    for (int i = 0; i < all.length(); ++i) {
        if (!u_isUWhiteSpace(all[i])) {
            // The halves of a surrogate pair are appended one after the other, which makes the
            // pair whole again.
            kept.append(all[i]);
        }
    }
    return ToUtf8(kept);
}

std::string Trim(std::string_view text) {
    const auto all = UnicodeString::fromUTF8(text);
    // White space lies within the first plane, so no half of a pair is taken for it.
    int start = 0;
    int end = all.length();
    // The check against end stops the scan in a text of nothing but white space, which comes out
    // empty.
    while (start < end && u_isUWhiteSpace(all[start])) {
        ++start;
    }
    while (end > start && u_isUWhiteSpace(all[end - 1])) {
        --end;
    }
    return ToUtf8(all.tempSubStringBetween(start, end));
}

bool IsBlank(std::string_view text) {
    return RemoveAllWhiteSpaces(text).empty();
}

std::string EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps a byte above 127 from being
        // formatted as a negative number.
        escaped += IsSafeInUrl(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string ToTitleCase(std::string_view value) {
    const icu::Locale& invariant = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(invariant, status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("Cannot split a text into words: {}", u_errorName(status)));
    }
    const auto text = UnicodeString::fromUTF8(value);
    // The iterator keeps a reference to the text, which must stay alive and unchanged until the
    // loop ends.
    words->setText(text);

    UnicodeString titled;
    for (int start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        UnicodeString word(text, start, end - start);
        // toUpper changes its string in place, so it is given a copy. Spaces, digits and
        // punctuation are segments too; they equal their upper case and pass through as they are.
        const bool isAllCapitals = word == UnicodeString(word).toUpper(invariant);
        // The option treats the segment as one unit: its first letter is raised and the rest
        // lowered, so "hELLO NASA" becomes "Hello NASA".
        titled += isAllCapitals ? word : word.toTitle(nullptr, invariant, U_TITLECASE_WHOLE_STRING);
    }
    return ToUtf8(titled);
}

DateTime StringToDateTime(std::string_view value, DateTime defaultValue) {
    const auto invariant = Culture::ParseInvariantDate(value);
    return invariant ? *invariant : Culture::Current().ParseDate(value).value_or(defaultValue);
}

std::string ToCurrencySymbol(std::string_view isoCode) {
    const auto wanted = UnicodeString::fromUTF8(isoCode).toUpper(icu::Locale::getRoot());
    int count = 0;
    const icu::Locale* const locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, count)) {
        // Reset for each locale, because ICU calls do nothing when handed a status that already
        // holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        // Room for a three-letter code and its terminator.
        char16_t code[4] = {};
        ucurr_forLocale(locale.getName(), code, std::size(code), &status);
        if (*locale.getCountry() && U_SUCCESS(status) && wanted == code) {
            int length = 0;
            const char16_t* symbol =
                ucurr_getName(code, locale.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
            return ToUtf8(UnicodeString(symbol, length));
        }
    }
    // Returned as it was passed in, not in the upper case used for the comparison.
    return std::string(isoCode);
}

} // namespace KivoGames::StringExtensions
