/*
 * Follows a settings document from incomplete to valid: bare settings fail validation, a failed
 * import leaves them alone, and importing the sample table makes them pass. The work is done on a
 * document in the run's own data folder; the shipped sources supply the table and are validated
 * themselves.
 */
#include "content/settings/settings_document.h"

#include "content/bake/bake.h"
#include "engine/storage/files.h"
#include "framework_support/framework_run.h"

#include <nlohmann/json.hpp>

namespace {

using namespace engine;

using SettingsDocument = support::FrameworkRun;

TEST_F(SettingsDocument, TheSampleTableFillsInAllThatValidationAsksFor) {
    const baking::Path shipped = baking::FoldersOfThisBuild().sources;
    const std::string& sources = dataFolder.Path();
    const std::string path = sources + "/settings/KivoFrameworkSettings.json";
    const std::string bare = R"({"type": "KivoFrameworkSettings", "LoadingScreenBackground": "#102030"})";
    std::filesystem::create_directory(sources + "/settings");
    Files().Replace(path, bare);
    EXPECT_FALSE(editing::ValidateSettings(sources));

    // An import without its table must fail before it writes anything.
    EXPECT_FALSE(editing::ImportKeys(sources, sources + "/missing.csv"));
    EXPECT_EQ(Files().Read(path), bare);

    EXPECT_TRUE(editing::ImportKeys(sources, shipped / "../docs/game-keys.csv"));
    EXPECT_TRUE(editing::ValidateSettings(sources));
    const Json imported = Json::parse(*Files().Read(path));
    // The import merges into the document: a value that was there before survives beside the new
    // keys.
    EXPECT_EQ(imported["LoadingScreenBackground"], "#102030");
    EXPECT_EQ(imported["NetworkGAppSignature"]["android"], "sample-android-g-signature");
    EXPECT_TRUE(editing::ValidateSettings(shipped));
}

} // namespace
