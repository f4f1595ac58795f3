#pragma once

#include "framework/config/settings_records.h"

/// One line of the publisher's table of game keys.
struct GameKeysData {
    /// The service that the line belongs to.
    std::string Type;
    /// What the value is.
    std::string Data;
    engine::Platform Platform = engine::Platform::IPhone;
    std::string Value;
    /// From 1, for error messages.
    std::size_t line = 0;
};

namespace KivoGames::Framework::Common {

/// Turns a text asset into a `T`. Throws DataError, also for a missing asset.
template <class T>
class KivoParser {
public:
    virtual ~KivoParser() = default;
    virtual T Parse(const TextAsset* asset) const = 0;
};

/// Reads the columns Type, Data, Platform and Value of every line after the header.
class KivoCsvParser final : public KivoParser<std::vector<GameKeysData>> {
public:
    std::vector<GameKeysData> Parse(const TextAsset* asset) const override;
};

struct CsvRow {
    std::size_t line;
    std::vector<std::string> cells;
};

namespace TextAssetExtension {

/// The lines that are not blank, each cut to as many cells as the first has. There is no quoting. Throws DataError
/// for a missing asset and for a line that is too short.
std::vector<CsvRow> CreateCsvMatrix(const TextAsset* asset);

} // namespace TextAssetExtension

} // namespace KivoGames::Framework::Common
