/*
 * Watches how scenes are stacked, replaced and reloaded behind a cover that hides the change from
 * the player. A helper listens to the load and unload events and writes them down in order,
 * marking those that happened while the screen was not fully covered. The tests then send
 * requests, including hasty, invalid and delayed ones, and compare that list. The last test is
 * separate and checks how sprites are loaded from an atlas by key.
 */
#include "template/services/scene_service.h"

#include "engine/assets/resource_manager.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "template/sample_game.h"

namespace {

using namespace engine;
using namespace KivoGames;
using testing::ElementsAre;

class SceneStack : public support::SampleGame {
protected:
    static SceneService& Service() { return *SceneService::Instance(); }

    // Covered means that both images are opaque and the plug has the same scale as the hole, so no
    // gap is left. The plug and hole are looked up only once the cover is known to exist.
    static bool IsCovered() {
        return Named("Cover") && Named("Cover")->Get<Image>()->color.a == 1 &&
               Named("Plug")->Get<Image>()->color.a == 1 && Named("Plug")->LocalScale() == Named("Hole")->LocalScale();
    }

    /// Opens the game and notes each later load as "+Name" and each unload as "-Name", with a "!" if it could be seen.
    void OpenAndListen() {
        // The game is opened before listening begins, so the loads of the opening itself are not
        // in the list.
        OpenGame();
        for (const auto& [event, sign] :
             {std::pair{&Service().OnSceneLoaded, "+"}, {&Service().OnSceneUnLoaded, "-"}}) {
            event->Add(&App(), [this, prefix = sign](Scene& scene) {
                changes.push_back(fmt::format("{}{}{}", prefix, scene.Name(), IsCovered() ? "" : "!"));
            });
        }
    }

    std::vector<std::string> changes;
};

TEST_F(SceneStack, NoFrameIsEmptyBetweenTheLoadingScreenAndTheGame) {
    OpenLoadingScene("Main");
    while (!Scenes().FindOpen("Game")) {
        ASSERT_TRUE(Scenes().FindOpen("Loading") || IsCovered()) << "frame " << Time().FrameCount();
        // The time limit ends the loop with a failure if the game scene never opens.
        ASSERT_LT(Time().Now(), 20);
        Step();
    }
    FinishLoading();
    EXPECT_EQ(Named("Cover")->Get<Image>()->color.a, 0);
    // A transparent cover could still swallow touches, so it must also be out of reach of the hit
    // test.
    EXPECT_FALSE(Pointers().HitTest({100, 100}));
}

TEST_F(SceneStack, ASceneTakesThePlaceOfThoseAtAndAboveItsPosition) {
    DefineScene("Other", R"({"objects": []})");
    OpenAndListen();
    // Position 1 lies above the game, so Empty is added and nothing leaves. Other then takes
    // position 1 and pushes Empty out, uncovered because of the false. Nowhere is refused before
    // anything is unloaded, so only the final reload removes Other and Game.
    Service().LoadScene("Empty", 1);
    FinishLoading();
    Service().LoadScene("scenes/Other", 1, false);
    Advance(0.5);
    Service().LoadScene("Nowhere", 0);
    FinishLoading();
    ReloadGame();

    EXPECT_THAT(changes, ElementsAre("+Empty", "-Empty!", "+Other!", "-Other", "-Game", "+Game"));
    EXPECT_TRUE(Logged("Nowhere is not a valid scene!"));
}

TEST_F(SceneStack, HastyRequestsGiveOneGameSceneAndNoUncoveredLoad) {
    OpenAndListen();
    for (int frame = 0; frame < 90; ++frame) {
        Service().CleanAndReload();
        Step();
        // From the first request on, the cover catches touches until the game has been unloaded
        // and loaded again, which makes two changes. Ninety requests must not keep it closed any
        // longer.
        EXPECT_EQ(Pointers().HitTest({100, 100}) == Named("Cover"), changes.size() < 2) << frame;
    }
    Advance(6);
    // The second reload is the one asked for while the spotlight was opening again.
    EXPECT_THAT(changes, ElementsAre("-Game", "+Game", "-Game", "+Game"));
}

TEST_F(SceneStack, TheNextLevelWaitsForTheInterstitialAndPooledObjectsGoBack) {
    // Makes an advert due straight away, so the load has to wait for it. Two seconds later nothing
    // has changed, and the scenes move only after the advert was watched.
    Settings().timeBeforeFirstInterstitial = 0;
    OpenAndListen();
    WaitForAdverts();
    const Ref<SceneObject> pooled = Pool().Spawn(LoadTemplate("sample/level"), Named("Panels"));
    Service().LoadGameScene();
    Advance(2);
    EXPECT_THAT(changes, ElementsAre());

    WatchAdvert();
    FinishLoading();
    EXPECT_THAT(changes, ElementsAre("-Game", "+Game"));
    // The object was spawned below a panel of the open game. It has to be back in the pool after
    // the load instead of being lost with its parent.
    EXPECT_TRUE(Pool().IsResting(pooled));
}

TEST_F(SceneStack, PermanentScenesLoadAtOnceAndStayWithoutAnySpotlight) {
    DefineScene("Other", R"({"objects": []})");
    DefineScene("Root", R"({"objects": [{"components": {"Kivo": {}, "SaveService": {}, "SceneService": {
        "permanentScenes": ["Other", "Other", null], "initialScene": "Empty", "gameScene": "Empty"}}}]})");
    Scenes().Load("Root", LoadMode::Single);
    // Looked up with no frame in between, so the permanent scene must already be open when Load
    // returns. The repeated name and the null add nothing, which leaves Root, Other and Empty as
    // the three open scenes.
    const Ref<Scene> permanent = Scenes().FindOpen("Other");
    Service().CleanAndReload();
    Advance(1);
    EXPECT_TRUE(permanent);
    EXPECT_TRUE(SceneService::IsSceneOpen("scenes/Empty"));
    EXPECT_EQ(Scenes().OpenScenes().size(), 3);
}

TEST_F(SceneStack, TheAtlasProviderServesSpritesAndSaysWhatIsMissing) {
    Assets().Define("settings/resources", R"({"type": "ResourceCatalog",
        "providers": {"Atlas": {"type": "AtlasSpriteProvider"}},
        "locations": [
            {"primaryKey": "sheet", "internalId": "art/ui"},
            {"primaryKey": "tick", "internalId": "tick", "provider": "Atlas", "dependencies": ["sheet"]},
            {"primaryKey": "odd", "internalId": "odd", "provider": "Atlas", "dependencies": ["sheet"]},
            {"primaryKey": "loose", "internalId": "tick", "provider": "Atlas"}]})");
    // Only locations with a provider get the prefix: "sheet" stays "art/ui", while "tick" becomes
    // "icon_tick" and is found inside that atlas. "odd" has the atlas but no such sprite, and
    // "loose" names no atlas to search.
    Resources().idTransformation = [](const ResourceLocation& location) {
        return (location.provider.empty() ? "" : "icon_") + location.internalId;
    };
    EXPECT_EQ(Resources().Load("tick").asset, Assets().LoadAny("art/ui/icon_tick"));
    EXPECT_EQ(Resources().Load("odd").error, "Sprite failed to load for location odd.");
    EXPECT_EQ(Resources().Load("loose").error, "Sprite atlas failed to load for location loose.");
}

} // namespace
