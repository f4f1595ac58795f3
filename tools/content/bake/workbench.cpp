/*
 * Reads sources and writes results on behalf of a recipe, and notes each in a receipt as it goes.
 * StillHolds later compares such a receipt with the disk, to tell whether the work would have to
 * be done again. Failures to read or write are thrown as SourceError.
 */
#include "content/bake/workbench.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace baking {

namespace {

std::optional<std::string> ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::size_t Fingerprint(std::string_view bytes) {
    return std::hash<std::string_view>()(bytes);
}

} // namespace

SourceError::SourceError(const Path& file, std::string_view problem)
    : runtime_error(fmt::format("{}: {}", file.generic_string(), problem)) {}

std::string Workbench::Read(const Path& source) {
    std::optional<std::string> bytes = ReadFile(folders.sources / source);
    if (!bytes) {
        throw SourceError(source, "cannot be read");
    }
    // The fingerprint is taken from the very bytes that are returned, so it matches what the
    // recipe used even if the file changes afterwards.
    receipt.inputs[source.generic_string()] = Fingerprint(*bytes);
    return std::move(*bytes);
}

void Workbench::Write(const std::string& result, std::string_view bytes) {
    const Path path = folders.baked / result;
    std::filesystem::create_directories(path.parent_path());

    // A game that is running meanwhile never sees half a file.
    const Path draft = Path(path) += ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Buffered bytes may reach the disk only now, so the state of the stream is tested after
    // closing.
    file.close();
    if (!file) {
        throw SourceError(path, "cannot be written");
    }
    // Replaces an earlier result in one step. The output is noted only once this has succeeded.
    std::filesystem::rename(draft, path);
    receipt.outputs.insert(result);
}

void Workbench::WriteDocument(const std::string& path, const Json& document) {
    Write(path + ".json", document.dump());
}

// An input that can no longer be read counts as changed. Outputs are only looked for, not
// compared, and an empty receipt holds.
bool Workbench::StillHolds(const Receipt& earlier) const {
    const auto isUnchanged = [&](const auto& input) {
        const std::optional<std::string> bytes = ReadFile(folders.sources / input.first);
        return bytes && Fingerprint(*bytes) == input.second;
    };
    const auto isThere = [&](const std::string& output) { return std::filesystem::exists(folders.baked / output); };
    return std::ranges::all_of(earlier.inputs, isUnchanged) && std::ranges::all_of(earlier.outputs, isThere);
}

// "levels/a.svg" becomes "levels/a", to which WriteDocument adds its own extension.
std::string DocumentPath(Path source) {
    return source.replace_extension().generic_string();
}

} // namespace baking
