#include "engine/assets/asset_store.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "support/failing_disk.h"
#include "support/test_run.h"

#include <filesystem>

namespace engine {
namespace {

using StorageTest = support::TestRun;

TEST_F(StorageTest, AWriteThatFailsAtAnyCallSaysSoAndLeavesOneWholeFile) {
    support::FailingDisk disk;
    const FileStore files(disk);
    const std::string path = App().DataPath("kept");
    const std::string newer(200, 'n');

    int failures = 0;
    for (bool hasFailed = true; hasFailed; failures += hasFailed) {
        files.Replace(path, "old");
        disk.FailCall(failures + 1);
        bool hasThrown = false;
        try {
            files.Replace(path, newer);
        } catch (const std::system_error& error) {
            hasThrown = true;
            EXPECT_THAT(error.what(), testing::HasSubstr(App().Options().dataFolder)) << "at call " << failures + 1;
        }
        hasFailed = disk.Disarm();
        EXPECT_EQ(hasThrown, hasFailed);
        EXPECT_THAT(files.Read(path).value(), testing::AnyOf("old", newer));
        EXPECT_FALSE(files.Exists(path + ".tmp"));
    }
    EXPECT_GT(failures, 7);
    EXPECT_EQ(files.Read(path), newer);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, NoWriteGoesThroughALink) {
    namespace fs = std::filesystem;
    const std::string outside = App().DataPath("outside");
    const std::string kept = App().DataPath("kept");
    const std::string journal = App().DataPath("journal");
    Files().Replace(outside, "theirs");

    for (const std::string& target : {outside, App().DataPath("nowhere")}) {
        fs::create_symlink(target, kept + ".tmp");
        Files().Replace(kept, "ours");
        EXPECT_FALSE(fs::is_symlink(kept));
        EXPECT_EQ(Files().Read(kept), "ours");
        EXPECT_FALSE(fs::exists(kept + ".tmp"));

        fs::create_symlink(target, journal);
        EXPECT_THROW(Files().Append(journal, "line"), std::system_error);
        fs::remove(journal);
    }
    EXPECT_EQ(Files().Read(outside), "theirs");
    EXPECT_FALSE(fs::exists(App().DataPath("nowhere")));
}

TEST_F(StorageTest, PreferencesOutlastTheRunAndKeepTheirTypes) {
    Preferences().SetInt("count", -3);
    Preferences().SetString("name", "7");
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), -3);
    EXPECT_EQ(Preferences().GetString("name"), "7");
    EXPECT_EQ(Preferences().GetInt("name", 42), 42);
}

TEST_F(StorageTest, PreferencesThatCouldNotBeWrittenAreWrittenNextTime) {
    support::FailingDisk disk;
    options.files = &disk;
    Relaunch();
    Preferences().SetInt("count", 5);
    disk.FailCall(1);
    Preferences().Save();
    Step();
    EXPECT_TRUE(disk.Disarm());
    EXPECT_TRUE(Logged("The preferences cannot be written"));

    options.files = nullptr;
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 5);
}

TEST_F(StorageTest, PreferencesSavedDuringPlayLandInTheOrderAskedAndBeforeTheRunEnds) {
    for (int count = 1; count <= 3; ++count) {
        Preferences().SetInt("count", count);
        Preferences().Save();
    }
    Step();
    EXPECT_EQ(PreferenceStore().GetInt("count"), 3);

    Preferences().SetInt("count", 4);
    Preferences().Save();
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 4);
}

TEST_F(StorageTest, UnreadablePreferencesAreKeptAside) {
    const std::string path = App().DataPath("preferences.json");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"count": 1, "x)", ".bad"}, {R"({"count": 1, "x": []})", ".bad2"}, {"", ".bad3"}};
    for (const auto& [bytes, suffix] : cases) {
        Relaunch();
        Files().Replace(path, bytes);
        EXPECT_FALSE(Preferences().Has("count"));
        EXPECT_EQ(Files().Read(path + suffix), bytes);
    }

    Relaunch();
    std::filesystem::create_directory(path);
    Preferences().SetInt("count", 2);
    EXPECT_TRUE(Logged("cannot read " + path));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".bad4"));
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 2);
}

TEST_F(StorageTest, TheLanguageIsKeptAcrossRuns) {
    Localization().SetCurrentLanguage("Klingon");
    EXPECT_EQ(Localization().CurrentLanguage(), "English");
    Localization().SetCurrentLanguage("German (Austria)");

    Relaunch();
    Assets().Define("text/test", R"({"Test/Yes": {"English": "Yes", "German": "Ja"}, "Test/No": {"English": "No"}})");
    EXPECT_EQ(Localization().Translate("Test/Yes"), "Ja");
    EXPECT_EQ(Localization().Translate("Test/No"), "");
    // A text written out in place falls back on the earliest language that has it, rather than on nothing.
    EXPECT_EQ(Localization().Choose({{"English", "Owl"}, {"German", "Eule"}}), "Eule");
    EXPECT_EQ(Localization().Choose({{"Spanish", "Búho"}, {"English", "Owl"}, {"German", ""}}), "Owl");
}

} // namespace
} // namespace engine
