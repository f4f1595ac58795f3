/*
 * Opens the tutorial and the settings over a running game and follows them by their buttons and
 * labels. To tell whether the game reloaded, the tests keep a reference to its canvas from the
 * start: it turns empty once the old screen is gone.
 */
#include "engine/animation/animator.h"
#include "gameplay/popups/popup_settings.h"
#include "gameplay/popups/popup_tutorial.h"
#include "gameplay/screen/screen_run.h"

namespace LookCloser {
namespace {

using namespace engine;
using GamePopups = ScreenRun;

TEST_F(GamePopups, TheTutorialSlidesFromPageToPageAndHoldsItsButtonBack) {
    Open();
    Flow().ShowBeginningTutorial();
    const auto button = Find("TutorialNextButton");
    const auto pages = Find("Pages")->Children();
    ASSERT_EQ(pages.size(), 3u);

    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The button is still hidden 0.3 seconds after a page begins to slide in and is back by
        // 0.8, when the page stands in the middle of the window.
        Advance(0.3);
        EXPECT_FALSE(button->IsActive());
        Advance(0.5);
        ASSERT_TRUE(button->IsActive());
        EXPECT_EQ(TextOf("TutorialNextButton"), i + 1 < pages.size() ? "Next" : "Start");
        EXPECT_NEAR(pages[i]->Position().x, Find("Window")->Position().x, 0.01);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // Pages reached so far keep animating, and those to come stand still at speed 0.
            EXPECT_EQ(pages[page]->Get<Animator>()->parameters.at("AnimationSpeed"), page <= i ? 1 : 0);
            EXPECT_EQ(Find("PageDots")->Child(page).Find("Reached")->IsActive(), page <= i);
        }
        // Leads to the next page, or closes the tutorial on the last one.
        support::Tap(button);
    }
    Advance(0.5);
    EXPECT_FALSE(Popups().Get<PopupTutorial>());
}

TEST_F(GamePopups, TheSettingsReplayTheTutorialAndCloseWithoutAReload) {
    Open();
    const auto screen = Find("GameCanvas");
    Press("SettingsButton");
    Press("TutorialButton");
    ASSERT_TRUE(Popups().IsVisible<PopupTutorial>());
    Popups().Hide<PopupTutorial>();
    Advance(0.5);

    Press("CloseButton");
    Advance(3);
    EXPECT_FALSE(Popups().Get<PopupSettings>());
    // The language was not changed, so the same screen must still be there.
    EXPECT_TRUE(screen);
}

TEST_F(GamePopups, TheLanguagesGoRoundAndTheGameReloadsOnceTheSettingsAreClosed) {
    Open();
    const auto screen = Find("GameCanvas");
    Press("SettingsButton");
    // There are three languages, so the fourth press comes round to the first one again.
    for (const char* name : {"Deutsch", "Español", "English", "Deutsch"}) {
        Press("LanguageButton");
        EXPECT_EQ(TextOf("LanguageButton"), name);
    }
    EXPECT_EQ(TextOf("Title"), "Einstellungen");
    // The popup is already in German while the game behind it has not been reloaded yet.
    EXPECT_TRUE(screen);

    Press("CloseButton");
    Advance(3);
    EXPECT_FALSE(screen);
    EXPECT_EQ(TextOf("StageText"), "Level 1");
}

} // namespace
} // namespace LookCloser
