/*
 * Cuts a text asset into lines and cells, then turns each row after the header into a key record.
 * The first line that is not blank sets the width for all rows, which lets the parser index cells
 * without further checks.
 */
#include "framework/config/kivo_csv_parser.h"

#include <fmt/core.h>

#include <ranges>

namespace KivoGames::Framework::Common {

using namespace engine;

namespace {

enum Column : std::size_t { TYPE, DATA, PLATFORM, VALUE, COLUMN_COUNT };

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator)) {
        // Empty pieces are kept, so "a,,b" gives three cells and the later columns stay in place.
        pieces.emplace_back(piece.begin(), piece.end());
    }
    return pieces;
}

std::string WithoutCarriageReturns(std::string cell) {
    // A cell of nothing but carriage returns is emptied here, and the next line then erases from
    // 0, as npos + 1 wraps round.
    cell.erase(0, cell.find_first_not_of('\r'));
    cell.erase(cell.find_last_not_of('\r') + 1);
    return cell;
}

} // namespace

std::vector<CsvRow> TextAssetExtension::CreateCsvMatrix(const TextAsset* asset) {
    if (!asset) {
        throw DataError("CSV File is null.");
    }
    std::vector<CsvRow> rows;
    std::size_t line = 0;
    for (const std::string& text : Split(asset->text, '\n')) {
        // Blank lines are counted before they are skipped, so that messages give the line number
        // in the file.
        ++line;
        if (text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::vector<std::string> cells = Split(text, ',');
        const std::size_t columns = rows.empty() ? cells.size() : rows.front().cells.size();
        if (cells.size() < columns) {
            throw DataError(fmt::format("line {}: {} fields, but the header has {}", line, cells.size(), columns));
        }
        // Drops surplus cells: under a header of four, the fifth cell of a line is lost.
        cells.resize(columns);
        rows.push_back({line, std::move(cells)});
    }
    return rows;
}

std::vector<GameKeysData> KivoCsvParser::Parse(const TextAsset* asset) const {
    const std::vector<CsvRow> rows = TextAssetExtension::CreateCsvMatrix(asset);
    if (rows.empty() || rows.front().cells.size() < COLUMN_COUNT) {
        throw DataError(fmt::format("line {}: the header must have the columns Type, Data, Platform and Value",
                                    rows.empty() ? 1 : rows.front().line));
    }
    std::vector<GameKeysData> keys;
    for (const auto& [line, cells] : std::span(rows).subspan(1)) {
        // Any other text, even an empty one, counts as iPhone.
        const bool isAndroid = cells[PLATFORM].find("Android") != std::string::npos;
        keys.push_back({cells[TYPE], cells[DATA], isAndroid ? Platform::Android : Platform::IPhone,
                        WithoutCarriageReturns(cells[VALUE]), line});
    }
    return keys;
}

} // namespace KivoGames::Framework::Common
