/*
 * Plays the whole game by script and taps the options of the debug panel, then looks in the game's
 * own services and components for the effect. Each test launches the game itself, and the taps go
 * through Use, which opens and closes the panel around them. The tests also cover the edges: a run
 * without developer mode, a balance that was never stored, a level number that waits for a reload,
 * and scenes in which the needed service is absent.
 */
#include "developer_run.h"
#include "devtools/options/optimization_test_handler.h"
#include "devtools/options/standard_setup_debug_options.h"
#include "engine/storage/preferences.h"
#include "extras/currency/currency_service.h"
#include "extras/hands/marketing_service.h"
#include "framework/kivo_framework.h"
#include "gameplay/configuration_service.h"
#include "template/save/save_service.h"
#include "template/services/levels/level_service.h"
#include "template/ui/popups/color_picker_popup.h"

namespace {

using namespace engine;
using namespace KivoGames;
using GameSystem::GameService;
using GameSystem::GameState;
using LevelSystem::LevelService;
using Optimization_Test::OptimizationTestHandler;

using Options = DeveloperRun;

// One enabled component is enough for true, so false means that all those found are off, or that
// none was found.
template <class T>
bool IsAnyEnabled() {
    return std::ranges::any_of(Scenes().FindComponents<T>(), &Component::IsEnabled);
}

TEST_F(Options, APlayerGetsNone) {
    Launch(false);
    Run("settle\n key F1");
    EXPECT_FALSE(Scenes().FindNamed("DebugPanel"));

    // Outside developer mode the handler takes its whole object with it, after which the reference
    // reads as false.
    const Ref<SceneObject> holder = SceneObject::Create("Optimization");
    holder->AddComponent<OptimizationTestHandler>();
    Run("wait 0.1");
    EXPECT_FALSE(holder);
}

TEST_F(Options, EachReachesItsPartOfTheGame) {
    Launch();
    Run("settle");
    const auto finger = MarketingSystem::MarketingService::Instance()->Finger();
    Use({"IsHandActive", "IsHandAlwaysActive", "Scale+", "ImageIndex+", "HandRotation-"});
    EXPECT_TRUE(finger->IsActive() && finger->IsAlwaysActive());
    EXPECT_EQ(std::tuple(finger->Scale(), finger->ImageIndex(), finger->Rotation()), std::tuple(1.25f, 1, -1.0f));

    // Two taps on the currency must add up to 2. Blur ends on and zoom off after a single tap
    // each, so these toggles start from opposite values.
    Use({"Currency+", "Currency+", "IsRewardedSkipped", "IsBlurEnabled", "IsZoomEnabled", "GameStatePaused"});
    EXPECT_EQ(CurrencySystem::CurrencyService::Instance()->GetCurrency()->Currency(), 2);
    EXPECT_TRUE(Framework::KivoFramework::IsRewardedSkipped());
    EXPECT_TRUE(Configuration::ConfigurationService::Instance()->isBlurEnabled);
    EXPECT_FALSE(Configuration::ConfigurationService::Instance()->isToolZoomEnabled);
    EXPECT_TRUE(GameService::Instance()->IsGamePaused());

    // Both popups are up at once, so hiding the first also shows that the second is left alone.
    Use({"ShowTransitionPopup", "ShowColorPickerPopup"});
    EXPECT_TRUE(Scenes().FindComponent<PopupSystem::TransitionPopup>());
    Use({"HideTransitionPopup"});
    EXPECT_FALSE(Scenes().FindComponent<PopupSystem::TransitionPopup>());
    EXPECT_TRUE(Scenes().FindComponent<PopupSystem::ColorPickerPopup>());
    Use({"HideColorPickerPopup"});
    EXPECT_FALSE(Scenes().FindComponent<PopupSystem::ColorPickerPopup>());

    // Going to the background writes a save. Without one the check after DeleteSave would pass for
    // nothing, hence the assertion.
    Run("background\n foreground");
    ASSERT_TRUE(SaveSystem::SaveService::HasSave());
    Preferences().SetInt("Any", 1);
    Preferences().Save();
    Use({"DeleteSave", "ClearPreferences"});
    EXPECT_FALSE(SaveSystem::SaveService::HasSave());
    EXPECT_FALSE(PreferenceStore().Has("Any"));
}

TEST_F(Options, LookingAtABalanceNeverStoredStoresNothingAndWarnsOfNothing) {
    Launch();
    Run("settle");
    // Forgets the lines of the launch, so that only what the panel logs while it shows the balance
    // is counted.
    logLines.clear();
    Use({});
    EXPECT_EQ(StandardSetupDebugOptions().Currency(), 0);
    // Writes the save file, which would hold the key if merely reading the balance had stored it.
    Run("background");
    EXPECT_THAT(dataFolder.Read("Save.dat"), testing::Not(testing::HasSubstr("CurrencyKey")));
    EXPECT_EQ(TimesLogged("CurrencyKey"), 0);

    Run("foreground");
    Use({"Currency+"});
    EXPECT_EQ(StandardSetupDebugOptions().Currency(), 1);
}

TEST_F(Options, ANewLevelNumberWaitsForAReload) {
    Launch();
    Run("settle");
    // Both ways to reload must pick up the new number. Each round raises it by one, so it ends at
    // 2.
    for (const char* reload : {"ReloadGameSceneWithoutAds", "ReloadGameScene"}) {
        const auto before = LevelService::Instance()->CurrentLevel();
        Use({"Level+"});
        EXPECT_EQ(LevelService::Instance()->CurrentLevel(), before);
        Use({reload});
        // The first of these closes an interstitial, after which the reload begins.
        Run("settle\n wait 3\n settle");
        EXPECT_NE(LevelService::Instance()->CurrentLevel(), before);
    }
    EXPECT_EQ(LevelService::Instance()->currentLevelNumber, 2);
}

TEST_F(Options, WhatIsSwitchedOffForSpeedComesBackAndIsFoundAgainInTheNextLevel) {
    Launch();
    // The second round solves the level first, so the components looked up below are those of the
    // next one.
    for (const char* reachLevel : {"settle", "solve 1"}) {
        Run(reachLevel);
        const auto pictures = Scenes().FindComponent<LookCloser::CompositionHandler>();
        const auto frameMask = pictures->compositionContainerGroup->compositionContainers.at(0)->Get<SpriteMask>();
        const auto state = [&] {
            return std::array{frameMask->IsEnabled(), IsAnyEnabled<SpriteSkin>(), IsAnyEnabled<Animator>()};
        };
        Use({"ResetSpriteSkins"});
        // The first taps switch all three off and the second switch them on again, so the three
        // states must agree each time.
        for (const bool expected : {false, true}) {
            Use({"IsCompositionContainersEnabled", "IsSpriteSkinsEnabled", "IsAnimatorsEnabled"});
            EXPECT_THAT(state(), testing::Each(expected)) << reachLevel;
        }
        // This option deactivates the whole object, so the second tap must still find a handler
        // that is inactive.
        for (const bool expected : {false, true}) {
            Use({"IsCompositionHandlerEnabled"});
            EXPECT_EQ(pictures->Object().IsActive(), expected);
        }
    }
}

TEST_F(Options, WithoutItsServiceAnOptionSaysWhyItDoesNothingAndIsQuietOtherwise) {
    Launch();
    Run("settle\n wait 10");
    // Leads to a scene without the game's services, where the state reads as Failed.
    Use({"LoadTestScene"});
    EXPECT_EQ(StandardSetupDebugOptions().GameState(), GameState::Failed);

    for (const auto& [option, missing] : std::map<std::string, std::string>{
             {"ReloadGameScene", "SceneService"},
             {"GameStateWon", "GameService"},
             {"Level+", "LevelService"},
             {"Currency+", "KivoCurrency"},
             {"ShowTransitionPopup", "PopupService"},
             {"IsHandActive", "FingerController"},
             {"IsBlurEnabled", "ConfigurationService"},
             {"IsCompositionHandlerEnabled", "CompositionHandler"},
         }) {
        logLines.clear();
        Use({option});
        // Exactly one line for each tap: a second message, or one logged just by opening the
        // panel, would fail here.
        EXPECT_THAT(logLines, testing::ElementsAre(testing::EndsWith("there is no " + missing + "."))) << option;
    }
}

} // namespace
