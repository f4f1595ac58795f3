/*
 * Checks which level is played for a given level number, how a level is loaded and unloaded as a
 * template or as a scene, and in what order the game announces its states. The level tests write
 * the level sets as JSON, relaunch so that the new run reads them, and then step through level
 * numbers and compare the IDs. The state tests at the end start from a game that is already open.
 */
#include "template/sample_game.h"
#include "template/services/scene_service.h"

#include <set>

namespace {

using namespace engine;
using namespace KivoGames;
using GameSystem::GameState;
using testing::ElementsAre;

class LevelChoice : public support::SampleGame {
protected:
    // The sets are in place before the relaunch because the new run is the one that has to find
    // them. An empty argument gives "[]", no set at all.
    void Open(const std::string& sets) {
        levelSets = "[" + sets + "]";
        Relaunch();
        OpenGame();
    }

    // Moves the current level number along as it goes and leaves it on the last one asked for.
    // With IDs of one letter, each character of the result stands for one level.
    static std::string Played(int from, int count) {
        std::string ids;
        for (int i = 0; i < count; ++i) {
            Levels().SetLevelIndex(from + i);
            Levels().ChooseLevel();
            ids += Levels().CurrentLevel()->ID();
        }
        return ids;
    }
};

TEST_F(LevelChoice, TheSetIsPlayedThroughAndThenItsRepeatableHalvesAreShuffled) {
    Open(LevelSetOf("first", "aBCdEFG"));
    EXPECT_EQ(Played(0, 7), "aBCdEFG");

    RandomGenerator undisturbed = Random();
    std::set<std::string> orders;
    for (int cycle = 0; cycle < 20; ++cycle) {
        // The first pass uses up numbers 0 to 6, and each later cycle takes five: 7 to 11, then 12
        // to 16, and so on. The levels a and d do not come back, B and C fill the first two
        // places, and E, F and G the other three.
        const std::string order = Played(7 + cycle * 5, 5);
        EXPECT_TRUE(std::ranges::is_permutation(order.substr(0, 2), std::string("BC"))) << order;
        EXPECT_TRUE(std::ranges::is_permutation(order.substr(2), std::string("EFG"))) << order;
        orders.insert(order);
    }
    // Two orders of BC and six of EFG allow 12 in all, so more than 4 among 20 cycles shows that
    // the order really changes between cycles.
    EXPECT_GT(orders.size(), 4);
    // The copy was taken before the shuffles. An equal next value proves that choosing levels drew
    // nothing from the game's shared random generator.
    EXPECT_EQ(Random().Value(), undisturbed.Value());

    const std::string inThisRun = Played(7, 30);
    // A run with another seed must still give the same order, so a player's level number means the
    // same level after a restart.
    options.seed = 99;
    Open(LevelSetOf("first", "aBCdEFG"));
    EXPECT_EQ(Played(7, 30), inThisRun);
}

TEST_F(LevelChoice, WithoutRepeatableLevelsTheSetStartsOverAndNoNumberIsWithoutALevel) {
    OpenGame();
    // The sample set holds a, b and c, so number 2 is c and numbers 3, 4 and 5 wrap round to a, b
    // and c.
    EXPECT_EQ(Played(2, 4), "cabc");

    Levels().SetLevelId("c");
    EXPECT_EQ(Levels().currentLevelNumber, 2);
    // An ID that is not in the set leads back to the first level, and the win that follows counts
    // on from there to b.
    Levels().SetLevelId("unknown");
    ReloadGame();
    EXPECT_EQ(Levels().CurrentLevel()->ID(), "a");
    Game().WinGame();
    ReloadGame();
    EXPECT_EQ(Levels().CurrentLevel()->ID(), "b");

    // One more win would overflow a signed int, so the number has to stay at its largest value.
    Levels().currentLevelNumber = std::numeric_limits<int>::max();
    Game().WinGame();
    EXPECT_EQ(Levels().currentLevelNumber, std::numeric_limits<int>::max());
}

TEST_F(LevelChoice, TheFrameworksKeyNamesTheSet) {
    Open(LevelSetOf("first", "a") + "," + LevelSetOf("second", "x"));
    EXPECT_EQ(Levels().CurrentLevel()->ID(), "a");
    Settings().LevelOrderKey = "second";
    ReloadGame();
    EXPECT_EQ(Levels().CurrentLevel()->ID(), "x");
}

TEST_F(LevelChoice, AMissingOrEmptySetIsAClearError) {
    Open("");
    ExpectFault("has no level set");
    Open(LevelSetOf("bare", ""));
    ExpectFault("\"bare\" is empty");
}

TEST_F(LevelChoice, ATemplateLevelStandsBelowItsControllerUntilUnloaded) {
    OpenGame();
    EXPECT_EQ(Named("LevelObject")->Parent(), Named("Levels"));

    std::string unloaded;
    Levels().OnLevelUnLoaded.Add(&App(), [&](const auto& level) { unloaded = level->ID(); });
    Levels().UnloadLevel();
    Step();
    EXPECT_EQ(unloaded, "a");
    EXPECT_FALSE(Named("LevelObject"));
}

TEST_F(LevelChoice, ASceneLevelIsStackedOnTheGameAndReportsItsOwnScene) {
    levelSets = R"([{"type": "LevelSet", "name": "scenes", "levels": [
        {"type": "SceneLevel", "name": "only", "scene": "Empty"}]}])";
    Relaunch();
    StartFramework("Main");
    std::vector<std::string> reports;
    // The level listeners are attached from within this event, once the game scene is there and
    // before its first level is reported.
    SceneService::Instance()->OnGameSceneLoaded.Add(&App(), [&] {
        Levels().OnLevelLoaded.Add(&App(), [&](const auto&, Ref<Owner> made) { //
            reports.push_back(made.Cast<Scene>()->Path());
        });
        Levels().OnLevelUnLoaded.Add(&App(), [&] { reports.emplace_back("unloaded"); });
    });
    FinishLoading();
    Levels().UnloadLevel();
    FinishLoading();
    EXPECT_THAT(reports, ElementsAre("scenes/Empty", "unloaded", "scenes/Empty"));
    EXPECT_EQ(Scenes().OpenScenes().size(), 3);
}

using GameStates = support::OpenSampleGame;

TEST_F(GameStates, EachOperationAnnouncesTheStateBeforeItsOwnEvent) {
    using Service = GameSystem::GameService;
    std::vector<std::string> heard;
    Game().OnGameStateChanged.Add(&App(), [&](GameState state) { heard.emplace_back(NameOf(state)); });

    for (const auto& [operation, event, state] : {std::tuple{&Service::WinGame, &Service::OnGameWon, "Won"},
                                                  {&Service::StartGame, &Service::OnGameStarted, "Playing"},
                                                  {&Service::ResumeGame, &Service::OnGameResumed, "Playing"},
                                                  {&Service::PauseGame, &Service::OnGamePaused, "Paused"},
                                                  {&Service::FailGame, &Service::OnGameFailed, "Failed"},
                                                  {&Service::InitGame, &Service::OnGameReady, "Ready"}}) {
        // Listeners from earlier rows stay attached, but each row's operation raises only its own
        // event, so "own" is heard once. Starting and then resuming also shows that Playing is
        // announced again though the state has not changed.
        heard.clear();
        (Game().*event).Add(&App(), [&] { heard.emplace_back("own"); });
        (Game().*operation)();
        EXPECT_THAT(heard, ElementsAre(state, "own"));
    }
    // Each counter belongs to one operation in the table. Resuming, pausing and making ready must
    // not add to them.
    EXPECT_THAT((std::array{Game().gamesStarted, Game().gamesWon, Game().gamesFailed}), testing::Each(1));
}

} // namespace
