#pragma once

#include "framework/config/kivo_csv_parser.h"
#include "framework/config/kivo_framework_settings.h"

namespace KivoGames::Framework::Config {

/// Rewrites every id and key that the table can hold; one without a row is cleared. docs/publishing.md lists the
/// table's vocabulary. Throws DataError, and has then changed nothing.
void ImportGameKeys(KivoFrameworkSettings& record, const std::vector<GameKeysData>& rows);

} // namespace KivoGames::Framework::Config
