/*
 * Follows the sample game's menus from state to state, driving them with taps and direct game
 * calls. Each step is checked through Showing(), which first lets game time pass and then gathers
 * the names of the visible menus, so calling it also moves the game on. Where a step loads a
 * scene, FinishLoading has to run before the next check or tap.
 */
#include "support/touches.h"
#include "template/sample_game.h"
#include "template/ui/menus/home_menu.h"
#include "template/ui/menus/menu_service.h"
#include "template/ui/menus/result_menus.h"

namespace {

using namespace engine;
using namespace KivoGames::MenuSystem;
using support::Tap;

class Menus : public support::OpenSampleGame {
protected:
    Menus() { hasMenus = true; }

    static MenuService& Service() { return *MenuService::Instance(); }

    /// The names of the menus that are visible once all have settled.
    std::string Showing() {
        Advance(0.7);
        // The names are joined without a separator, so equality with a single name also proves
        // that no other menu is visible, and an empty string that none is.
        std::string names;
        for (const Ref<IMenu>& menu : Service().Menus()) {
            names += menu->IsVisible() ? menu->RectTransform()->name : "";
        }
        return names;
    }
};

TEST_F(Menus, TheyFollowAGameFromHomeThroughPauseAndFailureToItsRetry) {
    EXPECT_EQ(Showing(), "HomeMenu");
    Tap(Vec2(50, 500));
    Named("HomeMenu")->Find("Background")->Get<Button>()->onClick();
    EXPECT_EQ(Game().gamesStarted, 1);
    EXPECT_EQ(Showing(), "GamePlayMenu");
    EXPECT_EQ(Named("LevelNumber")->Get<Label>()->text, "Level 1");

    Tap(Named("PauseButton"));
    EXPECT_EQ(Showing(), "PauseMenu");
    Tap(Named("ResumeButton"));
    EXPECT_EQ(Showing(), "GamePlayMenu");
    Tap(Named("RetryButton"));
    FinishLoading();
    EXPECT_EQ(Showing(), "HomeMenu");

    Game().FailGame();
    EXPECT_EQ(Showing(), "GameFailMenu");
    EXPECT_EQ(Named("LevelText")->Get<Label>()->text, "LEVEL 1");
    EXPECT_THAT(Named("Consolation")->Get<Label>()->text, testing::EndsWith("!"));
    Tap(Named("TryAgainButton"));
    FinishLoading();
    EXPECT_EQ(Showing(), "HomeMenu");
    EXPECT_EQ(Levels().CurrentLevel()->ID(), "a");
}

TEST_F(Menus, TheWonMenuCelebratesAndThenLoadsTheNextLevel) {
    const auto isLoading = [] {
        return Named("LoadingSpotlight")->Get<KivoGames::PanelSystem::IPanel>()->IsAppearing();
    };
    Game().WinGame();
    // Together the two advances make 1.85 seconds: the spotlight has to begin after 1.7 of them
    // and before the end, while the confetti is already playing.
    Advance(1.7);
    EXPECT_TRUE(Named("LeftConfetti")->Get<ParticleEffect>()->IsPlaying());
    EXPECT_FALSE(isLoading());
    Advance(0.15);
    EXPECT_TRUE(isLoading());
    FinishLoading();
    EXPECT_EQ(Named("LevelNumber")->Get<Label>()->text, "Level 2");
}

TEST_F(Menus, TheSameStateOrOneWithoutAMenuChangesNothing) {
    int changes = 0;
    Service().OnMenuStateChanged.Add(&App(), [&] { ++changes; });
    // With its menu gone, the pause below is a state that has nothing to show.
    Named("PauseMenu")->DestroyNow();
    Game().InitGame();
    Game().PauseGame();
    Service().Show<HomeMenu>();
    Service().Hide<GamePlayMenu>();
    EXPECT_EQ(Showing(), "HomeMenu");
    EXPECT_EQ(changes, 0);

    Service().Hide<HomeMenu>();
    EXPECT_EQ(Showing(), "");
    Service().Show<GamePlayMenu>();
    EXPECT_EQ(Showing(), "GamePlayMenu");
    // The hide and the show together raise the event only once.
    EXPECT_EQ(changes, 1);
    Service().HideAll();
    EXPECT_EQ(Showing(), "");
}

} // namespace
