// The game from its launch on, by touch alone.

#include "gameplay/play_run.h"

#include "drive/session.h"
#include "drive/state.h"
#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "extras/currency/currency_service.h"
#include "template/save/save_service.h"
#include "template/services/levels/level_service.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace LookCloser {
namespace {

using namespace engine;
using namespace testing;
using KivoGames::LevelSystem::LevelService;
using KivoGames::SaveSystem::SaveService;

using Playing = PlayRun;

// Runs a session of its own instead of the fixture and wins the levels one after another, checking
// before each that the game has moved on to the next in the set.
TEST(ANewPlayer, CanWinEveryLevelAndGoesOnToARepeat) {
    std::ostringstream printed;
    drive::Session session({.logSink = [](Severity, std::string_view) {}}, printed);
    session.Run("settle");
    const auto levels = LevelService::Instance()->LevelSet()->levels;
    // Held weakly so that the test does not keep the set alive itself. Had the game dropped it and
    // loaded another, lock() would give null and the comparison below would fail.
    const std::weak_ptr<KivoGames::LevelSystem::LevelSet> set = LevelService::Instance()->LevelSet();
    for (const auto& level : levels) {
        EXPECT_EQ(drive::State()["levelName"], level->id);
        session.Run("solve 1");
    }
    EXPECT_TRUE(LevelService::Instance()->CurrentLevel()->CanRepeat());
    // Each level's scene names the set again, which is not read again.
    EXPECT_EQ(LevelService::Instance()->LevelSet(), set.lock());
    // The number goes on counting past the last level instead of returning to 0.
    EXPECT_EQ(drive::State()["level"], levels.size());

    // A level that the first set leaves out would go unplayed here.
    const auto other = Assets().Load<KivoGames::LevelSystem::LevelSet>("levels/sets/early_lenses");
    // The two sets may differ in order but must hold the same levels.
    EXPECT_THAT(other->levels, UnorderedElementsAreArray(levels));
}

TEST_F(Playing, ANewPlayerConsentsAndSeesEachTutorialOnce) {
    services.adverts.consentRequired = true;
    Relaunch();
    OpenLoadingScene("scenes/Main");
    ASSERT_TRUE(StepUntil([] { return drive::OpenPopups() == std::vector<std::string>{"PopupGDPR"}; }));

    std::vector<std::string> tutorialsAt;
    // Runs beside the solver. After noting a tutorial it waits until no popup is open, so that one
    // showing is noted once and not again on every frame.
    const auto noteTutorials = [&]() -> Routine {
        while (true) {
            co_await Until([] { return drive::OpenPopups() == std::vector<std::string>{"PopupTutorial"}; });
            tutorialsAt.push_back(Cursor());
            co_await Until([] { return drive::OpenPopups().empty(); });
        }
    };
    // The coroutine reaches its captures through the closure, which therefore has to stay alive in
    // a named variable for as long as the routine runs.
    const RoutineHandle noting = App().Start(noteTutorials());
    // Levels count from 0, so this wins the four from BAKERY to CAFE.
    solver.Solve(CAFE + 1);
    // The routine loops without end and has to be stopped by hand.
    noting.Stop();
    EXPECT_THAT(tutorialsAt, ElementsAre("0/0/0", "2/1/0"));
}

TEST_F(Playing, ASingleQuestionAndAWordListAreReportedInOrder) {
    Play(BAKERY);
    solver.Solve(1);
    // The level ends at 1/4, one past the last sub-step of its last step. The two events after
    // that belong to the next level, whose first question opens before Solve returns.
    EXPECT_THAT(EventsOfPlay(),
                ElementsAre("levelStart 0/0", "subStepStart 0/0", "subStepComplete 0/0", "subStepStart 1/0",
                            "subStepComplete 1/0", "subStepStart 1/1", "subStepComplete 1/1", "subStepStart 1/2",
                            "subStepComplete 1/2", "subStepStart 1/3", "subStepComplete 1/3", "levelComplete 1/4",
                            "levelStart 0/0", "subStepStart 0/0"));
    EXPECT_THAT(CloudEvents("levelStart").back().params,
                UnorderedElementsAre(Pair("levelOrderName", "LevelSetupTestF"), Pair("levelNumber", "1"),
                                     Pair("levelName", "picnic"), Pair("levelStepNumber", "0"),
                                     Pair("levelStepType", "Single"), Pair("subStepNumber", "0")));
}

TEST_F(Playing, AnImageListTakesItsFindsInAnyOrderAndReportsThem) {
    Play(PICNIC, 1);
    for (int i = 0; i < 2; ++i) {
        // Taking the last answer each time finds them against the order of the list.
        player.Tap(drive::AnswersAskedFor().back().point);
        solver.Settle();
    }
    // The pause and the miss give the third find a known time and one wrong click.
    Advance(2);
    player.Tap(Nowhere());
    solver.Find();
    // Play began at the search, so index 2 is its third find. The two listed as found are those
    // before it.
    NameMap<std::string> third = CloudEvents("subStepComplete").at(2).params;
    EXPECT_THAT(third, IsSupersetOf({Pair("levelStepType", "Multiple"), Pair("subStepFoundCount", "2"),
                                     Pair("subStepFound_0001", "fork (LevelSubStepWithImage)"),
                                     Pair("subStepFound_0002", "sandwich (LevelSubStepWithImage)"),
                                     Pair("wrongClickCount", "1")}));
    // Two seconds come from the pause above, the rest from the taps and the settling.
    EXPECT_NEAR(std::stod(third["subStepElapsedTime"]), 2.2, 0.1);

    solver.Solve(1);
    // Five finds in the search and one for the closing question.
    EXPECT_EQ(CloudEvents("subStepComplete").size(), 6U);
    EXPECT_EQ(CloudEvents("levelComplete").at(0).params.at("levelStepNumber"), "2");
}

TEST_F(Playing, AHintIsFreeThenDeclinedThenPaidFor) {
    Settings().FreeHintCount = 1;
    Play(BAKERY);
    const auto askForHint = [&] {
        solver.Settle();
        WaitForAdverts();
        Press("HintButton");
    };
    askForHint();
    EXPECT_THAT(drive::OpenPopups(), ElementsAre("PopupHint"));

    // The single free hint is used up, so this request costs an advert.
    askForHint();
    EXPECT_EQ(drive::State()["advert"], "rewarded");
    support::Tap(Scenes().FindNamed("AdvertClose"));
    Advance(1);
    EXPECT_THAT(drive::OpenPopups(), IsEmpty());
    // Closing the advert early brings no hint and leaves the count as it was.
    EXPECT_EQ(Data().questionHints, 0);

    askForHint();
    WatchAdvert();
    EXPECT_THAT(drive::OpenPopups(), ElementsAre("PopupHint"));
    // The count does not stop at zero: the free hint took it from 1 to 0, and the paid one takes
    // it to -1.
    EXPECT_EQ(Data().questionHints, -1);

    std::vector<std::string> prices;
    for (const auto& pressed : CloudEvents("hintPressed")) {
        prices.push_back(pressed.params.at("hintType"));
    }
    // The declined request is reported as well, since the event marks the press and not the hint.
    EXPECT_THAT(prices, ElementsAre("Free", "Ad", "Ad"));
}

TEST_F(Playing, TheScriptedPlayerWaitsForWhatAnAdvertBringsAndGetsPastItToo) {
    Settings().FreeHintCount = 0;
    Play(BAKERY);
    WaitForAdverts();
    Press("HintButton");
    // Nothing here watches the advert explicitly. The solver has to sit through it, receive the
    // hint and close that too.
    solver.Settle();
    EXPECT_EQ(Data().questionHints, -1);
    EXPECT_THAT(drive::OpenPopups(), IsEmpty());
}

TEST_F(Playing, ASkipFindsWhatIsLeftOfTheStep) {
    Play(MARKET);
    // Leaves the first step partly done, so that the first skip has only the rest to complete. The
    // second skip takes a step that has not been touched.
    solver.Find();
    for (const char* cursor : {"4/1/0", "4/2/0"}) {
        solver.Settle();
        WaitForAdverts();
        Press("SkipButton");
        WatchAdvert();
        solver.Settle();
        EXPECT_EQ(Cursor(), cursor);
    }
    // The one find and everything the two skips completed add up to five.
    EXPECT_EQ(CloudEvents("subStepComplete").size(), 5U);
    EXPECT_EQ(CloudEvents("skipPressed").at(0).params.at("skipType"), "Ad");
}

TEST_F(Playing, AChangeOfLanguageKeepsThePlaceAndOutlastsTheRun) {
    Play(BAKERY);
    solver.Find();
    solver.Settle();
    Press("SettingsButton");
    Press("LanguageButton");
    // Closing the settings is what reloads the game, so the cursor below is read after a reload.
    Press("CloseButton");
    solver.Settle();
    EXPECT_EQ(Cursor(), "0/1/0");
    // Compares the whole text of a label, so a word within a longer text does not count as shown.
    const auto isShown = [](const std::string& text) {
        return Scenes().FindObject(
            [&](SceneObject& object) { return object.Get<Label>() && object.Get<Label>()->text == text; });
    };
    const LevelStep& step = Flow().CurrentLevelStep();
    EXPECT_TRUE(isShown(Localization().Terms().at("Question/" + step.levelQuestion).at("German")));
    for (const SubStepRef& subStep : step.predefinedLevelSubSteps) {
        // The cast throws if a sub-step carries no text, and std::get throws if its text is a
        // single word instead of a set of translations.
        const auto& words =
            std::get<Localizer::Translations>(dynamic_cast<const LevelSubStepWithText&>(*subStep).text.value);
        EXPECT_TRUE(isShown(words.at("German"))) << words.at("English");
        EXPECT_FALSE(isShown(words.at("English")));
    }

    // The language is read again after a full restart, so it must have been stored.
    Restart();
    EXPECT_EQ(drive::State()["language"], "German");
}

/// The bakery with a word written once, for every language.
class PlayingAWordWrittenOnce : public Playing {
protected:
    // Swaps the level's text for an edited copy after each launch, before the test opens the
    // level.
    void OnLaunched() override {
        Playing::OnLaunched();
        std::ifstream file(support::ContentFolder() + "/levels/bakery/bakery.json");
        // The empty second iterator marks the end of the stream, so this reads the whole file.
        std::string level{std::istreambuf_iterator<char>(file), {}};
        const std::string_view eggs = R"({"English": "Eggs", "German": "Eier", "Spanish": "Huevos"})";
        // If the wording in the file ever changes, find gives npos and replace throws, so the test
        // cannot pass on an unedited level.
        level.replace(level.find(eggs), eggs.size(), R"("Eggs")");
        Assets().Define("levels/bakery/bakery", std::move(level));
    }

    static std::vector<std::string> ShownWords() {
        std::vector<std::string> words;
        for (const engine::Ref<Label>& label : Find("Words")->GetAllInChildren<Label>()) {
            words.push_back(label->text);
        }
        return words;
    }
};

TEST_F(PlayingAWordWrittenOnce, ShowsItInEveryLanguage) {
    Play(BAKERY, 1);
    EXPECT_THAT(ShownWords(), ElementsAre("Eggs", "Flour", "Whisk", "Rolling pin"));
    Press("SettingsButton");
    Press("LanguageButton");
    Press("CloseButton");
    solver.Settle();
    EXPECT_EQ(Localization().CurrentLanguage(), "German");
    // The plain string stays as written while the words with translations follow the language.
    EXPECT_THAT(ShownWords(), ElementsAre("Eggs", "Mehl", "Schneebesen", "Nudelholz"));
}

TEST_F(Playing, QuittingResumesAtTheStepButASearchBeginsAgain) {
    Play(PICNIC);
    Restart();
    // The level has been opened twice by now, yet its start is reported once.
    EXPECT_EQ(CloudEvents("levelStart").size(), 1U);

    // Between a find and what follows it.
    solver.Find();
    // Without settling first, the game quits while the find is still being shown. The move to step
    // 1 must already be saved.
    Restart();
    EXPECT_EQ(Cursor(), "1/1/0");

    solver.Find();
    solver.Find();
    solver.Settle();
    // Two finds are lost here: the search begins at sub-step 0 and asks for all five answers
    // again.
    Restart();
    EXPECT_EQ(Cursor(), "1/1/0");
    EXPECT_EQ(drive::AnswersAskedFor().size(), 5U);
    solver.Solve(1);
    Restart();
    EXPECT_EQ(Cursor(), "2/0/0");
}

TEST_F(Playing, TheSaveFileKeepsEachValueUnderTheNameAndTypeThatEarlierVersionsGaveIt) {
    Play(BAKERY);
    KivoGames::CurrencySystem::CurrencyService::Instance()->GetCurrency()->SetCurrency(5);
    // Going to the background writes the save, and the restart passes through it.
    Restart();

    // A name or a type that changed would lose what every player has kept.
    const std::map<std::string, std::string> expected{
        {"Kivo.Music.IsMusicEnabled", "bool"},
        {"Kivo.Haptic.IsHapticEnabled", "bool"},
        {"Kivo.Level.CurrentLevelNumber", "int"},
        {"Kivo.Game.GamesStarted", "int"},
        {"Kivo.Game.GamesWon", "int"},
        {"Kivo.Game.GamesFailed", "int"},
        {"Kivo.Game.ToolTutorialShown", "bool"},
        {"Kivo.Game.QuestionHints", "int"},
        {"Kivo.Game.LastLevelStartEventSent", "int"},
        {"Kivo.Game.CurrentLevelStep", "int"},
        {"Kivo.Game.CurrentHintStep", "int"},
        {"Kivo.Game.IsNewUser", "bool"},
        {"Kivo.Marketing.FingerController.Scale", "float"},
        {"Kivo.Marketing.FingerController.Rotation", "float"},
        {"Kivo.Marketing.FingerController.IsActive", "bool"},
        {"Kivo.Marketing.FingerController.IsAlwaysActive", "bool"},
        {"Kivo.Marketing.FingerController.ImageIndex", "int"},
        {"com.example.lookcloser_Coins_CurrencyKey", "double"},
    };
    const auto file = nlohmann::json::parse(dataFolder.Read("Save.dat"));
    std::map<std::string, std::string> saved;
    for (const auto& [key, value] : file.items()) {
        // Each entry is an object with one member, whose key is the type and whose value is what
        // was kept, as in {"int": 5}.
        ASSERT_EQ(value.size(), 1U) << key;
        saved[key] = value.begin().key();
    }
    // Whole maps are compared, so a key that is added fails the test as much as one that is lost.
    EXPECT_EQ(saved, expected);
}

TEST_F(Playing, ASaveChangedInTheBackgroundIsPlayedFromItsCursorAsAfterAStart) {
    using KivoGames::SaveSystem::ReadJsonSave;
    using KivoGames::SaveSystem::WriteJsonSave;
    const auto saved = [] { return ReadJsonSave(*Files().Read(SaveService::SaveFullPath())); };
    // The order matters: pausing writes the save, the change is made on what was written, and
    // resuming reads it back. A change made before the pause would be overwritten.
    const auto visitBackground = [&](const auto& change) {
        App().SetPaused(true);
        auto data = saved();
        change(data);
        Files().Replace(SaveService::SaveFullPath(), WriteJsonSave(data));
        App().SetPaused(false);
        solver.Settle();
    };
    Play(BAKERY, 1); // A single question, then a search of four.
    App().SetPaused(true);
    // Taken while the cursor is at 0/1/0, to be put back later as an older save.
    const auto beforeTheFinds = saved();
    App().SetPaused(false);
    solver.Find();
    solver.Find();
    solver.Settle();
    EXPECT_EQ(Cursor(), "0/1/2");

    // A change that leaves the cursor alone must not restart the search: two of its four answers
    // are still to be found.
    visitBackground([](auto& data) { data["Kivo.Music.IsMusicEnabled"] = false; });
    EXPECT_EQ(Cursor(), "0/1/2");
    EXPECT_EQ(drive::AnswersAskedFor().size(), 2U);

    // The older cursor takes back both finds, so all four answers are asked for again.
    visitBackground([&](auto& data) { data = beforeTheFinds; });
    EXPECT_EQ(Cursor(), "0/1/0");
    EXPECT_EQ(drive::AnswersAskedFor().size(), 4U);

    // Step 0 has a single sub-step, so 5 lies past its end and play goes on at step 1.
    visitBackground([](auto& data) {
        data["Kivo.Game.CurrentLevelStep"] = 0;
        data["Kivo.Game.CurrentHintStep"] = 5;
    });
    EXPECT_EQ(Cursor(), "0/1/0");
    // Only the level changes, and step 1 is kept, which gives 3/1/0. The save records a type with
    // each value, so the enumerator is turned into an int first.
    visitBackground([](auto& data) { data["Kivo.Level.CurrentLevelNumber"] = int{CAFE}; });
    EXPECT_EQ(Cursor(), "3/1/0");
    solver.Solve(1);
    EXPECT_EQ(CloudEvents("levelComplete").size(), 1U);
}

TEST_F(Playing, TheSettingsCanNameAnotherOrderOfLevels) {
    // Set before Play, which opens the level by its position in the order. Position 1 is picnic in
    // the usual order and station in this one.
    Settings().LevelOrderKey = "LevelSetupEarlyLenses";
    Play(1);
    EXPECT_EQ(drive::State()["levelName"], "station");
}

TEST_F(Playing, TheScriptedPlayerZoomsOutAndFetchesTheLensAndSaysWhereItGotStuck) {
    Play(STATION, 1);
    // Zooms in away from the answer, so that the solver has to zoom out before it can tap.
    player.Pinch(OnScreen({0, 4}), 3);
    Press("LensButton");
    // Makes sure that the answer really is out of view, as otherwise the find below would test
    // nothing.
    ASSERT_FALSE(drive::AnswersAskedFor().at(0).isInView);
    solver.Find();
    solver.Settle();

    // In the locked state no answer is accepted, so the solver has to give up and name its place
    // in the message.
    Flow().SetGameFlowState(GameFlowState::Locked);
    EXPECT_THAT([&] { solver.Find(); }, ThrowsMessage<std::runtime_error>(HasSubstr("level 2 (station), step 2")));
}

} // namespace
} // namespace LookCloser
