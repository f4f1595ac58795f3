#pragma once

#include "template/extensions/culture.h"

namespace KivoGames {

/// Any std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<double>;

/// Lengths of time as English texts. Fractions of a second are dropped.
namespace TimeSpanExtensions {

/// The largest unit that it reaches and the one below: "1d 5hr", or short, "1d 5h".
std::string TimeFormat(TimeSpan span, bool isShort = false);
/// The largest unit that it reaches: "2 days". Seconds are always plural.
std::string TimeFormatSingleElement(TimeSpan span);
/// The same with one letter: "2d". Less than a second is "0".
std::string TimeFormatSingleElementShort(TimeSpan span);
/// All its minutes and the seconds left over, without leading zeros: "62:5".
std::string ShortTimeFormatColon(TimeSpan span);

} // namespace TimeSpanExtensions

namespace DateTimeExtensions {

/// Now minus the timestamp: negative while that lies ahead.
TimeSpan TimeRemaining(DateTime utcTimestamp);

} // namespace DateTimeExtensions

} // namespace KivoGames
