#pragma once

#include "template/extensions/culture.h"

/// Operations on UTF-8 texts.
namespace KivoGames::StringExtensions {

std::string RemoveFirstInstanceOfString(std::string value, std::string_view removeString);
/// Counts characters, not bytes. Throws for a negative length, unless the text is empty.
std::string Truncate(std::string_view value, int maxLength);
std::string RemoveAllWhiteSpaces(std::string_view text);
/// Without the white space at either end, no-break spaces included.
std::string Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Encodes it as a web form's value, except that a space becomes "%20".
std::string EscapeURL(std::string_view url);
/// The same in every culture. A word that is all capitals stays so.
std::string ToTitleCase(std::string_view value);
/// Tries the invariant culture, then the device's.
DateTime StringToDateTime(std::string_view value, DateTime defaultValue);
/// The symbol as written where that currency is used; the code itself when it is used nowhere.
std::string ToCurrencySymbol(std::string_view isoCode);

} // namespace KivoGames::StringExtensions
