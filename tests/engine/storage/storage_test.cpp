/*
 * Checks that kept files, preferences and the chosen language survive failing disk calls, foreign
 * objects at their paths and the end of a run. FailingDisk makes one numbered call fail, and loops
 * move that number on until an operation gets through untouched, so each of its calls has failed
 * once. Other tests plant pipes, folders, links or oversized files where a kept file belongs.
 * Preferences are tested through whole runs: options are set first, and Relaunch then ends one run
 * and starts the next with them.
 */
#include "engine/assets/asset_store.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "support/failing_disk.h"
#include "support/test_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace engine {
namespace {

using StorageTest = support::TestRun;

TEST_F(StorageTest, AWriteThatFailsAtAnyCallSaysSoAndLeavesOneWholeFile) {
    support::FailingDisk disk;
    const FileStore files(disk);
    const std::string path = App().DataPath("kept");
    const std::string newer(200, 'n');

    int failures = 0;
    // Round n lets the nth disk call of the second Replace fail. The first round in which nothing
    // failed ends the loop and adds nothing, so failures ends up as the number of calls that a
    // Replace makes.
    for (bool hasFailed = true; hasFailed; failures += hasFailed) {
        files.Replace(path, "old");
        disk.FailCall(failures + 1);
        bool hasThrown = false;
        try {
            files.Replace(path, newer);
        } catch (const std::system_error& error) {
            hasThrown = true;
            // Only the data folder is looked for, so the message may name the file or another path
            // in that folder.
            EXPECT_THAT(error.what(), testing::HasSubstr(App().Options().dataFolder)) << "at call " << failures + 1;
        }
        hasFailed = disk.Disarm();
        EXPECT_EQ(hasThrown, hasFailed);
        // Which of the two is there depends on how far the write got; a mixture or a shortened
        // text is never right.
        EXPECT_THAT(files.Read(path).value(), testing::AnyOf("old", newer));
        EXPECT_FALSE(files.Exists(path + ".tmp"));
    }
    EXPECT_GT(failures, 7);
    EXPECT_EQ(files.Read(path), newer);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, AReadThatFailsAtAnyCallSaysSoAndNeverGivesPartOfTheFile) {
    support::FailingDisk disk;
    const FileStore files(disk);
    const std::string path = App().DataPath("kept");
    const std::string bytes(40000, 'b');
    files.Replace(path, bytes);

    int call = 1;
    for (bool hasFailed = true; hasFailed; ++call) {
        disk.FailCall(call);
        std::optional<std::string> read;
        try {
            read = files.Read(path);
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(path)) << "at call " << call;
        }
        hasFailed = disk.Disarm();
        // A value must be whole even if a call failed on the way, and no value is allowed only if
        // one did.
        EXPECT_TRUE(read ? *read == bytes : hasFailed) << "at call " << call;
    }
    // The count also moves on after the round that got through. More than 6 thus means that the
    // sixth round or a later one was the first without a failure, so at least five calls have
    // failed.
    EXPECT_GT(call, 6);
}

TEST_F(StorageTest, NoWriteGoesThroughALink) {
    namespace fs = std::filesystem;
    const std::string outside = App().DataPath("outside");
    const std::string kept = App().DataPath("kept");
    const std::string journal = App().DataPath("journal");
    Files().Replace(outside, "theirs");

    // One target exists and would be overwritten through the link; the other does not and would be
    // created.
    for (const std::string& target : {outside, App().DataPath("nowhere")}) {
        fs::create_symlink(target, kept + ".tmp");
        Files().Replace(kept, "ours");
        // If the planted link were used as the temporary file and renamed, the kept path would
        // itself become a link.
        EXPECT_FALSE(fs::is_symlink(kept));
        EXPECT_EQ(Files().Read(kept), "ours");
        EXPECT_FALSE(fs::exists(kept + ".tmp"));

        fs::create_symlink(target, journal);
        // Append works on the file in place, so a link at its path is refused, whereas Replace
        // puts a new file there.
        EXPECT_THROW(Files().Append(journal, "line"), std::system_error);
        fs::remove(journal);
    }
    EXPECT_EQ(Files().Read(outside), "theirs");
    EXPECT_FALSE(fs::exists(App().DataPath("nowhere")));
}

/// Plants something where a kept file should be.
struct Planted {
    // Names the thing in failure messages.
    const char* what;
    std::function<void(const std::string& path)> plant;
};

// Other tests take the pipe and the folder by index, so these two must stay first. The last two
// are ordinary files that are only too large.
const Planted NOT_FILES[] = {
    {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }},
    {"a folder",
     [](const std::string& path) {
         // With something inside, the folder cannot be removed or replaced as an empty one could.
         std::filesystem::create_directory(path);
         std::ofstream(path + "/inside") << "theirs";
     }},
    {"a sparse file of 5 GiB",
     [](const std::string& path) {
         // The file has to exist before resize_file can stretch it, which writes no data. 5 GiB is
         // more than 32 bits can count: cut to 32 bits, the size would look like 1 GiB.
         std::ofstream(path).close();
         std::filesystem::resize_file(path, 5ULL << 30U);
     }},
    {"a file just too large",
     [](const std::string& path) {
         std::ofstream(path).close();
         std::filesystem::resize_file(path, FileStore::MAX_READ_BYTES + 1);
     }},
};

/// Ends a read or a write that waits for the other end of a pipe, so that a test fails instead of hanging.
template <class Result>
std::optional<Result> WithinSeconds(double seconds, const std::string& path, std::function<Result()> call) {
    // Runs the call on another thread. An exception from it comes out of get, and an empty result
    // means that time ran out.
    auto result = std::async(std::launch::async, std::move(call));
    if (result.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) {
        return result.get();
    }
    // Opening the write end frees a waiting reader, and opening the read end a waiting writer.
    // O_NONBLOCK keeps this thread from getting stuck in the same way.
    for (const int mode : {O_WRONLY, O_RDONLY}) {
        ::close(::open(path.c_str(), mode | O_NONBLOCK));
    }
    // The call may use the caller's variables by reference, so it has to end before this returns.
    result.wait();
    return std::nullopt;
}

TEST_F(StorageTest, WhatIsNotOneOfOurFilesIsNeitherWaitedForNorReadWhole) {
    const std::string path = App().DataPath("kept");
    for (const Planted& planted : NOT_FILES) {
        planted.plant(path);
        const std::optional<std::string> thrown = WithinSeconds<std::string>(5, path, [&] {
            try {
                Files().Read(path);
            } catch (const UnusableFile& error) {
                return std::string(error.what());
            }
            // Contains no path, so a read that went through fails the check for the path below.
            return std::string("read");
        });
        ASSERT_TRUE(thrown) << planted.what << " held the read";
        EXPECT_THAT(*thrown, testing::HasSubstr(path)) << planted.what;
        if (&planted != &NOT_FILES[0]) { // the pipe, below
            EXPECT_THROW(Files().Read(path, FileStore::Origin::Named), UnusableFile) << planted.what;
        }
        std::filesystem::remove_all(path);
    }

    // A pipe that the user names is read as given, as a shell hands over a command's output.
    NOT_FILES[0].plant(path);
    // Opening a pipe for writing waits for a reader, so the writer needs a thread of its own.
    auto writer = std::async(std::launch::async, [&] { std::ofstream(path) << "given"; });
    EXPECT_EQ(Files().Read(path, FileStore::Origin::Named), "given");
    writer.wait();
    std::filesystem::remove(path);

    // /dev/zero never ends. Naming the path does not help here, though it did for the pipe.
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_THROW(Files().Read(path), UnusableFile) << "a link is not followed";
    EXPECT_THROW(Files().Read(path, FileStore::Origin::Named), UnusableFile);
    std::filesystem::remove(path);
    // Exactly the limit is still read; one byte more was refused above, which fixes the boundary
    // from both sides.
    Files().Replace(path, std::string(FileStore::MAX_READ_BYTES, 'x'));
    EXPECT_EQ(Files().Read(path)->size(), FileStore::MAX_READ_BYTES);
}

TEST_F(StorageTest, AWriteSetsAsideWhatIsInItsWayAndMakesItsFolderAgain) {
    const std::string folder = App().DataPath("folder");
    const std::string kept = folder + "/kept";
    const std::string journal = folder + "/journal";
    // A pipe that something reads is not waited for either.
    for (const bool isRead : {false, true}) {
        for (const Planted& planted : {NOT_FILES[0], NOT_FILES[1]}) {
            std::filesystem::create_directory(folder);
            planted.plant(journal);
            // Without a reader, opening the pipe for writing would hang; with one, the line would
            // vanish into the pipe. Neither may happen. O_NONBLOCK lets this open return without a
            // writer.
            const int reader = isRead ? ::open(journal.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            const std::optional<std::string> note =
                WithinSeconds<std::string>(5, journal, [&] { return Files().Append(journal, "line\n"); });
            ::close(reader);
            ASSERT_TRUE(note) << planted.what << " held the write";
            EXPECT_THAT(*note, testing::HasSubstr("kept as " + journal + ".bad")) << planted.what;
            EXPECT_EQ(Files().Read(journal), "line\n") << planted.what;
            std::filesystem::remove_all(folder);
        }
    }

    // The loop has removed the whole folder, so this write has to create it first. The next one
    // lacks a folder one level further down.
    EXPECT_THAT(Files().Replace(kept, "ours"), testing::HasSubstr("made again"));
    EXPECT_THAT(Files().Append(journal + "s/new", "line\n"), testing::HasSubstr("made again"));
    std::filesystem::remove(kept);
    std::filesystem::create_directories(kept + "/inside");
    EXPECT_EQ(Files().Replace(kept, "ours"),
              fmt::format("A folder stood where {0} goes; it is kept as {0}.bad.", kept));
    EXPECT_EQ(Files().Read(kept), "ours");
    EXPECT_TRUE(std::filesystem::is_directory(kept + ".bad/inside"));
}

TEST_F(StorageTest, AWriteThatFailsAtAnyCallWithAFolderInItsWayLeavesTheFolderOrTheFile) {
    support::FailingDisk disk;
    const FileStore files(disk);
    const std::string path = App().DataPath("kept");
    int failures = 0;
    for (bool hasFailed = true; hasFailed; failures += hasFailed) {
        std::filesystem::create_directory(path);
        disk.FailCall(failures + 1);
        try {
            files.Replace(path, "ours");
        } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch): the disk says what it left
        }
        hasFailed = disk.Disarm();
        // Three outcomes are right: the folder still in place, the folder moved to ".bad" with
        // nothing at the path, or the finished file. The folder is ruled out before Read is
        // called, as Read throws on one.
        const bool isAside = std::filesystem::is_directory(path + ".bad") && !files.Exists(path);
        EXPECT_TRUE(std::filesystem::is_directory(path) || isAside || files.Read(path) == "ours")
            << "at call " << failures + 1;
        EXPECT_FALSE(files.Exists(path + ".tmp"));
        // Both must go, so that the next round finds the folder at the path and the name ".bad"
        // free.
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(path + ".bad");
    }
    EXPECT_GT(failures, 7);
}

TEST_F(StorageTest, OnlyTheNewestFewFilesAreKeptAside) {
    const std::string path = App().DataPath("kept");
    std::filesystem::create_directories(path + "/inside");
    EXPECT_EQ(Files().KeepAside(path), path + ".bad");
    // The folder takes ".bad", round 1 ".bad2" and round 2 ".bad3". From round 3 on the places are
    // full: the oldest is dropped, the others move down one and the newest becomes ".bad3". After
    // round 5 they hold 3, 4 and 5.
    for (int round = 1; round <= 5; ++round) {
        Files().Replace(path, std::to_string(round));
        EXPECT_EQ(Files().KeepAside(path),
                  round < FileStore::KEPT_ASIDE ? fmt::format("{}.bad{}", path, round + 1) : path + ".bad3");
    }
    EXPECT_EQ(Files().Read(path + ".bad"), "3");
    EXPECT_EQ(Files().Read(path + ".bad2"), "4");
    EXPECT_EQ(Files().Read(path + ".bad3"), "5");
    EXPECT_FALSE(Files().Exists(path + ".bad4"));
}

TEST_F(StorageTest, PreferencesOutlastTheRunAndKeepTheirTypes) {
    Preferences().SetInt("count", -3);
    Preferences().SetString("name", "7");
    // Save is not called; the end of the run has to write the values.
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), -3);
    EXPECT_EQ(Preferences().GetString("name"), "7");
    // The string "7" is not turned into a number, so the fallback is returned.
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

    // The values still count as unsaved after the failure, so the ending run writes them again.
    // The relaunch also has to come before the test returns, because the disk is a local variable
    // that the run uses.
    options.files = nullptr;
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 5);
}

TEST_F(StorageTest, PreferencesSavedDuringPlayLandInTheOrderAskedAndBeforeTheRunEnds) {
    // The first write is held before it begins, until the last has landed, or for a while when the last cannot land
    // before the first.
    support::FailingDisk disk;
    std::atomic<bool> isHeld = false;
    disk.beforeRemove = [&, path = App().DataPath("preferences.json")](const std::string&) {
        // Only the first call is held; later ones find the flag set and go on.
        if (isHeld.exchange(true)) {
            return;
        }
        const auto holdUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < holdUntil &&
               support::ReadFile(path).find("333") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    options.files = &disk;
    Relaunch();
    for (const int count : {111, 222, 333}) {
        Preferences().SetInt("count", count);
        Preferences().Save();
        // Waits up to about a second for the first write to be held, so that 222 and 333 are asked
        // for meanwhile. Were the writes independent, 333 would land first and 111 would then
        // overwrite it.
        for (int tries = 0; tries < 1000 && !isHeld; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    Step();
    EXPECT_EQ(PreferenceStore().GetInt("count"), 333);
    options.files = nullptr;

    Preferences().SetInt("count", 4);
    Preferences().Save();
    // Follows the save at once, so the ending run must wait for a write that is still under way.
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 4);
}

TEST_F(StorageTest, UnreadablePreferencesAreKeptAsideTheNewestFew) {
    const std::string path = App().DataPath("preferences.json");
    const std::string damaged[] = {R"({"count": 1, "x)", R"({"count": 1, "x": []})", "", "[1]"};
    for (const std::string& bytes : damaged) {
        // The relaunch comes first because the file is read at the first use of the preferences,
        // after the damaged bytes are in place.
        Relaunch();
        Files().Replace(path, bytes);
        // Two of the texts contain a count of 1, but one bad part makes the whole file count for
        // nothing.
        EXPECT_FALSE(Preferences().Has("count"));
    }
    // Four files were set aside in three places, so the first is gone and the second has moved
    // down to ".bad".
    EXPECT_EQ(Files().Read(path + ".bad"), damaged[1]);
    EXPECT_EQ(Files().Read(path + ".bad3"), damaged[3]);
    EXPECT_FALSE(Files().Exists(path + ".bad4"));

    Relaunch();
    std::filesystem::create_directory(path);
    Preferences().SetInt("count", 2);
    EXPECT_TRUE(Logged(path + " is a folder, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".bad3"));
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("count"), 2);
}

TEST_F(StorageTest, TheLanguageIsKeptAcrossRuns) {
    Localization().SetCurrentLanguage("Klingon");
    // A language that is not known leaves the current one as it was.
    EXPECT_EQ(Localization().CurrentLanguage(), "English");
    Localization().SetCurrentLanguage("German (Austria)");

    Relaunch();
    Assets().Define("text/test", R"({"Test/Yes": {"English": "Yes", "German": "Ja"}, "Test/No": {"English": "No"}})");
    // Austrian German has no entry of its own and uses the German one. The missing German text
    // below gives an empty string, not the English one.
    EXPECT_EQ(Localization().Translate("Test/Yes"), "Ja");
    EXPECT_EQ(Localization().Translate("Test/No"), "");
    // A text written out in place falls back on the earliest language that has it, rather than on nothing.
    EXPECT_EQ(Localization().Choose({{"English", "Owl"}, {"German", "Eule"}}), "Eule");
    // The empty German text counts as missing. English wins although Spanish is listed first, so
    // the order of the languages decides and not that of the list.
    EXPECT_EQ(Localization().Choose({{"Spanish", "Búho"}, {"English", "Owl"}, {"German", ""}}), "Owl");
}

} // namespace
} // namespace engine
