/*
 * Renders a progression record as one line of labelled text, the status by its name and the three
 * levels in order.
 */
#include "framework/analytics/progression_data.h"

#include <fmt/core.h>

namespace KivoGames::Framework {

std::string ProgressionData::ToString() const {
    // The 52 spaces set the levels apart without a line break; the gap is passed twice, after the
    // first and after the second level.
    const std::string gap(52, ' ');
    return fmt::format("Status: {}  -- StatusValue: {}   "
                       "-- progression01: {}   -- progression01IntValue: {}   -- progression01StringValue: {}{}"
                       "-- progression02: {}   -- progression02IntValue: {}   -- progression02StringValue: {}{}"
                       "-- progression03: {}   -- progression03IntValue: {}   -- progression03StringValue: {}",
                       engine::NameOf(progressionStatus), statusValue, progression01, progression01IntValue,
                       progression01StringValue, gap, progression02, progression02IntValue, progression02StringValue,
                       gap, progression03, progression03IntValue, progression03StringValue);
}

} // namespace KivoGames::Framework
