/*
 * Validates the source of the framework's settings, or imports a table of keys into it. A
 * SettingsDocument holds the file twice, as JSON and as the record that the game would read. An
 * import lets the record parse the table, compares its values before and after, and carries over
 * to the JSON what differs.
 */
#include "content/settings/settings_document.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/config/kivo_framework_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace editing {

using namespace engine;

namespace {

/// The settings as they are written and as the game would read them.
struct SettingsDocument {
    explicit SettingsDocument(const std::string& sources) {
        record.SetPath(fmt::format("settings/{}", KivoFrameworkSettings::RESOURCE_NAME));
        path = fmt::format("{}/{}.json", sources, record.Path());
        const std::optional<std::string> text = Files().Read(path, FileStore::Origin::Named);
        if (!text) {
            throw DataError("there is no file " + path);
        }
        written = *ParseJson(*text, path);
        const ReadContext context{record.Path()};
        DescriptionOf<KivoFrameworkSettings>().Read(&record, Reader(written, context), {"type", "assets"});
    }

    Json AllValues() const { return Json::parse(ToJson(record)); }

    void Write() const {
        // A source file keeps its permissions, which are wider than those of the files that the game keeps.
        const std::filesystem::perms permissions = std::filesystem::status(path).permissions();
        // The permissions are fetched before this call, while the path still names the old file,
        // and are put back after it.
        Files().Replace(path, written.dump(2) + '\n');
        std::filesystem::permissions(path, permissions);
    }

    std::string path;
    Json written;
    KivoFrameworkSettings record;
};

} // namespace

bool ValidateSettings(const std::string& sources) {
    return SettingsDocument(sources).record.Validate();
}

bool ImportKeys(const std::string& sources, const std::string& tablePath) {
    SettingsDocument document(sources);
    document.record.csvFile = nullptr;
    if (std::optional<std::string> text = Files().Read(tablePath, FileStore::Origin::Named)) {
        document.record.csvFile = std::make_shared<KivoGames::Framework::TextAsset>();
        document.record.csvFile->text = std::move(*text);
    }

    // Taken once the table is attached, so that csvFile is the same in both snapshots and does not
    // count as a change.
    const Json before = document.AllValues();
    if (!document.record.ParseFromCsv()) {
        LogError("Nothing was imported from {}.", tablePath);
        return false;
    }
    const Json after = document.AllValues();
    int changes = 0;
    for (const auto& [name, value] : after.items()) {
        // Comparing the record with itself, not with the file, keeps defaults out of the source: a
        // field that the file omits is added if the table changes it. If the table alters two
        // fields, two keys are written and the rest stay as they were.
        if (value != before.at(name)) {
            document.written[name] = value;
            ++changes;
        }
    }
    // An import that changes nothing leaves the file untouched and still succeeds.
    if (changes > 0) {
        document.Write();
    }
    LogInfo("Fields changed in {}: {}.", document.path, changes);
    return true;
}

} // namespace editing
