/*
 * Feeds arbitrary bytes to the readers of framework settings: the settings file, the remote values
 * and the table of game keys. Each entry uses the shared run but starts from a fresh settings
 * record, so one input cannot colour the next through it. Where a reader turns its input down, the
 * record is compared as JSON before and after, and a difference is thrown as a BrokenPromise.
 */
#include "engine/data/fields.h"
#include "engine/storage/files.h"
#include "framework/config/game_keys_import.h"
#include "framework/config/kivo_framework_settings_extension.h"
#include "fuzz_run.h"
#include "harnesses.h"
#include "providers/providers.h"
#include "providers/remote/web_remote_values.h"

namespace fuzz {

using namespace engine;
using namespace KivoGames::Framework;

namespace {

constexpr double FRAME = 1.0 / 60;
/// Far longer than reading a local file can take.
constexpr int MOST_FRAMES = 600;

KivoFrameworkSettings BlankRecord() {
    KivoFrameworkSettings record;
    record.SetPath("settings/KivoFrameworkSettings");
    return record;
}

} // namespace

void ReadSettingsFile(std::string_view bytes) {
    SharedRun();
    KivoFrameworkSettings record = BlankRecord();
    PutDataFile(fmt::format("{}.pso", record.Name()), bytes);
    const std::string before = ToJson(record);
    // Only a refusal is checked for changes, since a file that was read may alter the record.
    if (!Settings::Extensions::KivoFrameworkSettingsExtension::LoadFrameworkSettings(record) &&
        ToJson(record) != before) {
        throw BrokenPromise("a settings file that could not be read changed the settings");
    }
}

void ReadRemoteValues(std::string_view bytes) {
    SharedRun();
    // The same bytes serve as the fetched document and as the cache of an earlier fetch.
    PutDataFile("remote-values-cache.json", bytes);
    const std::string document = App().DataPath("remote-values.json");
    // Written after PutDataFile, which empties the folder and would take this document with it.
    Files().Replace(document, bytes);

    const auto remote = std::make_shared<providers::WebRemoteValues>(
        providers::RemoteValuesOptions{.url = providers::FileUrl(document)});
    bool hasEnded = false;
    remote->Fetch(3600, &App(), [&] { hasEnded = true; });
    // The fetch ends through the run's frames, so they are ticked here, and the limit turns a hang
    // into a reported failure.
    for (int frame = 0; frame < MOST_FRAMES && !hasEnded; ++frame) {
        App().Tick(FRAME);
    }
    if (!hasEnded) {
        throw BrokenPromise("the fetch of a local file never ended");
    }
    remote->Activate();

    // SetConfigValues is given only the record, so the fetched values have to be installed first.
    // The empty set afterwards keeps them from staying in the shared run.
    providers::Install({.remoteValues = remote});
    KivoFrameworkSettings record = BlankRecord();
    Settings::Extensions::KivoFrameworkSettingsExtension::SetConfigValues(record);
    providers::Install({});
}

void ReadGameKeys(std::string_view bytes) {
    SharedRun();
    TextAsset table;
    table.text = bytes;
    std::vector<GameKeysData> rows;
    try {
        rows = Common::KivoCsvParser().Parse(&table);
    } catch (const DataError&) {
        // A refused table is a proper end here, as no record has been touched yet.
        return;
    }
    KivoFrameworkSettings record = BlankRecord();
    const std::string before = ToJson(record);
    try {
        Config::ImportGameKeys(record, rows);
    } catch (const DataError&) {
        if (ToJson(record) != before) {
            throw BrokenPromise("a table that was turned down changed the settings");
        }
    }
}

} // namespace fuzz
