/*
 * Plays the sample game against a disk that can be told to fail, and follows progress between the
 * services, the save service's memory and the file. A win and a trip to the background write the
 * file, and the return to the foreground may read it again. Writes can still be under way on
 * another thread when the game goes on, so their order matters. The central rule is that neither
 * progress in memory nor a file that could not be read is lost.
 */
#include "template/save/save_service.h"

#include "engine/storage/preferences.h"
#include "support/failing_disk.h"
#include "template/sample_game.h"
#include "template/save/data_service.h"
#include "template/services/kivo_settings.h"
#include "template/services/music_service.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace {

using namespace engine;
using namespace KivoGames;
using namespace KivoGames::SaveSystem;
using DataSystem::DataService;

class Saving : public support::SampleGame {
protected:
    // The run has to get the disk before it launches, because the files are used from then on.
    Saving() { options.files = &disk; }

    // Applies the format anew at each launch. A test that changes format must relaunch before it
    // opens the game.
    void OnLaunched() override {
        SampleGame::OnLaunched();
        Kivo::Settings().saveFormat = format;
    }

    static std::string Path() { return SaveService::SaveFullPath(); }
    // Reads the disk directly, past the save service, and so shows what was really written. It
    // throws if the file, the key or the type is not as expected.
    int WinsInFile() const {
        const std::string bytes = Files().Read(Path()).value();
        const SaveData data = format == SaveFormat::Binary ? ReadBinarySave(bytes) : ReadJsonSave(bytes);
        return std::get<int>(data.at("Kivo.Game.GamesWon"));
    }
    // Pausing makes the game write and resuming makes it look at the file again. The callback runs
    // between the two, as a change made while the game is away.
    static void VisitBackground(FunctionRef<void()> meanwhile = [] {}) {
        App().SetPaused(true);
        meanwhile();
        App().SetPaused(false);
    }

    support::FailingDisk disk;
    SaveFormat format = SaveFormat::JSON;
};

TEST_F(Saving, ProgressSurvivesAReloadAndARestartInBothForms) {
    for (const SaveFormat form : {SaveFormat::JSON, SaveFormat::Binary}) {
        // Set before Relaunch, whose OnLaunched hands it to the settings.
        format = form;
        Relaunch();
        OpenGame();
        DataService::Instance()->currentLevelStep = 2;
        Game().StartGame();
        Game().WinGame();
        DataService::Instance()->isNewUser = false;
        SaveService::Instance()->Set("coins", 2.5);

        const auto expectProgress = [] {
            EXPECT_EQ(Levels().CurrentLevel()->ID(), "b");
            EXPECT_EQ(Game().gamesStarted, 1);
            EXPECT_EQ(Game().gamesWon, 1);
            EXPECT_EQ(Game().CurrentGameState(), GameSystem::GameState::Ready);
            EXPECT_EQ(DataService::Instance()->currentLevelStep, 0);
            EXPECT_FALSE(DataService::Instance()->isNewUser);
            EXPECT_EQ(SaveService::Instance()->Get<double>("coins"), 2.5);
        };
        ReloadGame();
        expectProgress();
        EXPECT_EQ(WinsInFile(), 1) << "a win is written at once";

        // Leaves only the lines of the restart, so that the count below shows a single read.
        logLines.clear();
        RestartGame();
        expectProgress();
        EXPECT_EQ(std::ranges::count(logLines, "Reading save data from disk..."), 1);
        // Files outlast a relaunch, so the next round would otherwise find a save in the other
        // form.
        SaveService::DeleteSave();
    }
}

TEST_F(Saving, AWriteThatFailsAtAnyCallLeavesAWholeFileAndLosesNothing) {
    OpenGame();
    // Puts a first complete file in place, which the loop needs to compare with.
    VisitBackground();
    int call = 1;
    for (bool hasFailed = true; hasFailed; ++call) {
        const int before = WinsInFile();
        Game().gamesWon = call;
        // Moves the failure one disk call further each round. The loop ends with the first round
        // whose write finishes before it reaches that call.
        disk.FailCall(call);
        // Disarmed before the game resumes, so that the read on return meets a working disk.
        VisitBackground([&] { hasFailed = disk.Disarm(); });

        // After a failure the file may hold the old count or the new one, depending on how far the
        // write got. Without a failure only the new one will do.
        EXPECT_THAT(WinsInFile(), testing::AnyOf(hasFailed ? before : call, call));
        EXPECT_EQ(Game().gamesWon, call);
    }
    // Shows that the loop did its work: the counter ends two above the last failing call, so at
    // least nine calls have failed in turn.
    EXPECT_GT(call, 10);
    EXPECT_TRUE(Logged("Writing error: "));
}

TEST_F(Saving, AnUnreadableFileIsKeptAsideAndSaidSoOnce) {
    const std::string otherForm = WriteBinarySave({{"Kivo.Game.GamesWon", 40}});
    // The first file is whole but in the other form, and the second is cut off. The first copy
    // stays on the disk, so the second needs the next free name.
    for (const auto& [bytes, suffix] : {std::pair{otherForm, ".bad"}, {"{\"Kivo.Game.Ga", ".bad2"}}) {
        Relaunch();
        Files().Replace(Path(), bytes);
        logLines.clear();
        OpenGame();
        EXPECT_EQ(Game().gamesWon, 0);
        VisitBackground();
        // The second visit must find a good file and neither set anything aside nor report again.
        VisitBackground();
        EXPECT_EQ(Files().Read(Path() + suffix), bytes);
        EXPECT_EQ(WinsInFile(), 0);
        // Counts read errors together with lines that name the file, so the whole incident may
        // take up one line only.
        const auto said = std::ranges::count_if(logLines, [](const std::string& line) {
            return line.starts_with("Reading error: ") || line.find(Path()) != std::string::npos;
        });
        EXPECT_EQ(said, 1);
        EXPECT_TRUE(Logged(fmt::format("The file {} is kept as {}{}.", Path(), Path(), suffix)));
    }
    EXPECT_FALSE(Files().Exists(Path() + ".bad3"));
}

TEST_F(Saving, ASaveThatCannotEvenBeOpenedIsKeptAsideAndSavingGoesOn) {
    // The link points to its own name, so opening it cannot succeed. It has to be renamed as a
    // link, without being followed.
    std::filesystem::create_symlink(std::filesystem::path(Path()).filename(), Path());
    OpenGame();
    Game().gamesWon = 2;
    VisitBackground();
    EXPECT_EQ(WinsInFile(), 2);
    EXPECT_TRUE(std::filesystem::is_symlink(Path() + ".bad"));
    EXPECT_TRUE(Logged(Path() + " is a link, which the game does not follow"));
}

TEST_F(Saving, AWinIsWrittenAtOnceAndNoEarlierWriteLandsAfterALaterOne) {
    OpenGame();
    Game().WinGame();
    Step();
    EXPECT_EQ(WinsInFile(), 1);
    EXPECT_EQ(SaveService::Instance()->Get<int>("Kivo.Level.CurrentLevelNumber"), 1);
    for (int round = 0; round < 10; ++round) {
        Game().WinGame();
        Game().gamesWon = 100 + round;
        // The win has started one write and the pause starts another. The pause's write has to
        // land last, since the file must hold the count set just above.
        VisitBackground();
        Step();
        EXPECT_EQ(WinsInFile(), 100 + round);
    }
}

TEST_F(Saving, ADeletedSaveIsNotBroughtBackByAWriteStillOnItsWay) {
    OpenGame();
    std::promise<void> release;
    // Holds the win's write back until the promise is kept. The future is shared because the hook
    // may run for more than one write.
    disk.beforeWrite = [held = release.get_future().share()](std::string_view) { held.wait(); };
    Game().WinGame();
    // The release has to come from another thread, since DeleteSave may block this one until the
    // write is done. The jthread joins before the promise it uses is destroyed.
    const std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    // Removing the file alone would not do: the held write would put it back afterwards.
    SaveService::DeleteSave();
    Step();
    EXPECT_FALSE(SaveService::HasSave());
}

TEST_F(Saving, TheForegroundTakesAGoodFileAndKeepsTheMemoryOtherwise) {
    OpenGame();
    std::vector<std::vector<std::string>> restored;
    // Added after the game has opened, so the first load is not counted.
    SaveService::Instance()->OnRestored.Add(&App(), [&](const auto& keys) { restored.push_back(keys); });
    // A readable file that changed while the game was away wins over the memory.
    VisitBackground([] { Files().Replace(Path(), WriteJsonSave({{"Kivo.Game.GamesWon", 7}})); });
    EXPECT_EQ(Game().gamesWon, 7);

    SaveService::Instance()->Set("coins", 9.0);
    // With the file gone, and then with a damaged one, there is nothing to take, so the coins set
    // just before must survive both returns.
    VisitBackground([] { SaveService::DeleteSave(); });
    VisitBackground([] { Files().Replace(Path(), "damaged"); });
    EXPECT_EQ(Game().gamesWon, 7);
    EXPECT_EQ(SaveService::Instance()->Get<double>("coins"), 9);

    VisitBackground();
    EXPECT_EQ(WinsInFile(), 7);
    EXPECT_EQ(Files().Read(Path() + ".bad"), "damaged");
    // Only a file that changed what the game had written is reported, with the keys that it changed.
    ASSERT_EQ(restored.size(), 1U);
    EXPECT_THAT(restored[0], testing::Contains("Kivo.Game.GamesWon"));
}

TEST_F(Saving, WhatChangesInTheBackgroundIsNotRolledBack) {
    OpenGame();
    VisitBackground([] { Game().WinGame(); });
    EXPECT_EQ(Levels().currentLevelNumber, 1);
    // The file still holds what the pause wrote, without the coins. The return must recognise its
    // own file and not load it over the newer memory.
    VisitBackground([] { SaveService::Instance()->Set("coins", 9.0); });
    EXPECT_EQ(SaveService::Instance()->Get<double>("coins"), 9);
}

TEST_F(Saving, AFailedReadAndThenAFailedWriteLeaveTheGoodFileInPlace) {
    OpenGame();
    Game().gamesWon = 3;
    VisitBackground();
    // The file is good, but the first disk call of the read fails, so the service has reason to
    // take it for unreadable.
    disk.FailCall(1);
    ASSERT_FALSE(SaveService::Instance()->Read());
    // The write now fails one call in. Had the good file been moved away without a way back, no
    // save would be left under its name.
    disk.FailCall(2);
    SaveService::Instance()->Write();
    ASSERT_TRUE(Logged("Writing error: "));
    // Has to hold before the next line, which throws if there is no file.
    ASSERT_TRUE(SaveService::HasSave());
    EXPECT_EQ(WinsInFile(), 3);
}

TEST_F(Saving, AValueOfTheWrongTypeLeavesItsFieldTheDefaultAndTheFileIsKeptBeforeItIsLost) {
    // The first count is stored as a float although the field is an int; the second is sound and
    // must load regardless.
    const std::string bytes = WriteJsonSave({{"Kivo.Game.GamesStarted", 1.5f}, {"Kivo.Game.GamesWon", 4}});
    Files().Replace(Path(), bytes);
    OpenGame();
    EXPECT_EQ(Game().gamesStarted, 0);
    EXPECT_EQ(Game().gamesWon, 4);
    EXPECT_TRUE(Logged("Kivo.Game.GamesStarted is stored as float"));
    EXPECT_EQ(Files().Read(Path()), bytes) << "nothing is lost until the game writes";

    // The first visit sets the file aside and writes a new one. The second must not make another
    // copy.
    VisitBackground();
    VisitBackground();
    EXPECT_EQ(Files().Read(Path() + ".bad"), bytes);
    EXPECT_FALSE(Files().Exists(Path() + ".bad2"));
    EXPECT_EQ(WinsInFile(), 4);
    EXPECT_TRUE(Logged(fmt::format("The saved value Kivo.Game.GamesStarted is a float, which the game cannot take. "
                                   "The file {} is kept as {}.bad.",
                                   Path(), Path())));
}

TEST_F(Saving, AWinThatWritesOverAValueOfTheWrongTypeKeepsTheFileAsideFirst) {
    const std::string bytes = WriteJsonSave({{"Kivo.Game.GamesStarted", 1.5f}, {"Kivo.Game.GamesWon", 4}});
    Files().Replace(Path(), bytes);
    OpenGame();
    Game().StartGame();
    // The win triggers the write here instead of a pause, and the original bytes must be copied
    // before it. The count goes from the loaded 4 to 5.
    Game().WinGame();
    Step();
    EXPECT_EQ(Files().Read(Path() + ".bad"), bytes);
    EXPECT_EQ(WinsInFile(), 5);
}

TEST_F(Saving, AFolderInThePlaceOfTheFileOrNoDataFolderAtAllLosesNoProgress) {
    // The folder is not empty, so it can be neither deleted nor replaced like a plain file; it has
    // to be moved.
    const auto putFolder = [] {
        std::filesystem::remove(Path());
        std::filesystem::create_directories(Path() + "/inside");
    };
    const std::pair<const char*, std::function<void()>> meddlings[] = {
        {"the data folder gone", [] { std::filesystem::remove_all(SaveService::SaveLocation()); }},
        {"a folder where the save was, while the game is away", [&] { VisitBackground(putFolder); }},
        {"a folder where the save was, during play", putFolder},
    };
    for (const auto& [meddling, meddle] : meddlings) {
        Relaunch();
        OpenGame();
        // Progress carries over from one round to the next, so each round measures from its own
        // start: one win before the meddling and one after it.
        const int level = Levels().currentLevelNumber;
        Game().WinGame();
        Step();
        meddle();
        Game().WinGame();
        Step();
        RestartGame();
        EXPECT_EQ(Levels().currentLevelNumber, level + 2) << meddling;
    }
    // Only the two rounds with a folder leave something behind, and its content must still be
    // there.
    for (const char* aside : {".bad", ".bad2"}) {
        EXPECT_TRUE(std::filesystem::is_directory(Path() + aside + "/inside")) << aside;
    }
}

TEST_F(Saving, OlderPreferencesCountOnlyUntilTheSaveHasTheKey) {
    // These have to be set before the game opens, since that is when the fields without a saved
    // value look for an older one.
    Settings().FreeHintCount = 6;
    Preferences().SetInt("CurrentLevel", 12);
    Preferences().SetInt("IsNewUser", 1);
    OpenGame();
    EXPECT_EQ(Levels().currentLevelNumber, 12);
    EXPECT_FALSE(DataService::Instance()->isNewUser);
    EXPECT_EQ(DataService::Instance()->questionHints, 6);
    EXPECT_EQ(DataService::Instance()->lastLevelStartEventSent, -1);

    // The save holds the level by now, so the changed preference must be ignored.
    Preferences().SetInt("CurrentLevel", 30);
    RestartGame();
    EXPECT_EQ(Levels().currentLevelNumber, 12);
}

TEST_F(Saving, SingleValuesAreTypedAndBadKeysGiveTheDefault) {
    OpenGame();
    SaveService& save = *SaveService::Instance();
    save.Set("scale", 2.0f);
    // The key already has the value 2, which a default does not replace. The null on the next line
    // is refused as well and leaves the 2 in place.
    save.SetDefault("scale", 3.0f);
    save.Set("scale", std::nullopt);
    save.Set("", 1);
    save.Load<DataService>(nullptr);

    EXPECT_EQ(save.Get<float>("scale"), 2);
    // A stored float is not converted to double; asking for another type throws, while an unknown
    // key only logs and gives the default.
    EXPECT_THROW(save.Get<double>("scale"), std::runtime_error);
    EXPECT_EQ(save.Get("", 5), 5);
    EXPECT_EQ(save.Get<Color>("missing"), (Color{0, 0, 0, 0}));
    for (const char* line : {"Value is null", "Key is null or empty", "Can't find key: missing. Returning default",
                             "Loading error: DATASERVICE is null."}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(Saving, TheGameComesBackWithItsProgressAfterTheMainSceneWasUnloaded) {
    OpenGame();
    int wins = 0;
    // The services are spread over both scenes, so either one may be torn down first without
    // losing what the other still has to save.
    for (const auto& order : {std::array{"Game", "Main"}, std::array{"Main", "Game"}}) {
        Game().WinGame();
        MusicSystem::MusicService::Instance()->Toggle();
        for (const char* scene : order) {
            Scenes().Unload(Scenes().FindOpen(scene));
        }
        Step();
        EXPECT_FALSE(Kivo::HasInstance());

        Scenes().Load("Main", LoadMode::Additive);
        FinishLoading();
        EXPECT_EQ(Game().gamesWon, ++wins);
        // Music is toggled once per round: off after the first and on again after the second, when
        // wins is 3.
        EXPECT_EQ(MusicSystem::MusicService::Instance()->IsMusicEnabled(), wins > 1);

        Game().WinGame();
        ReloadGame();
        // The level number rises with each win just as gamesWon does, so one counter serves for
        // both.
        EXPECT_EQ(Levels().currentLevelNumber, ++wins);
    }
}

} // namespace
