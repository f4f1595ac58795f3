/*
 * Gathers what is known of the running game into one JSON object, with each helper adding its own
 * keys. Parts that may not exist yet are looked up in the open scenes before their services are
 * asked, so a snapshot can be taken before the game scene is there. The list of open popups also
 * serves the solver, which counts the game as settled only when it is empty.
 */
#include "drive/state.h"

#include "drive/answers.h"
#include "drive/sight.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "framework/kivo_framework.h"
#include "framework/kivo_framework_handler.h"
#include "framework/popup/kivo_popup.h"
#include "gameplay/flow/flow_manager.h"
#include "providers/adverts/full_screen_advert.h"
#include "template/save/data_service.h"
#include "template/services/game_service.h"
#include "template/services/levels/level_service.h"
#include "template/ui/popups/base_popup.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using namespace engine;
using namespace KivoGames;
using LookCloser::FlowManager;

void AddEngineState(Json& state) {
    // Set first, so that with no scene open the key holds an empty array and is not missing.
    state["scenes"] = Json::array();
    for (const Ref<Scene>& scene : Scenes().OpenScenes()) {
        state["scenes"].push_back(scene->Name());
    }
    state["objects"] = Scenes().ObjectCount();
    state["tweens"] = ActiveTweenCount();
    state["listeners"] = EventBase::TotalListeners();
    // The same count that makes a player's step throw when it is above zero.
    state["errors"] = Log().FaultCount();
}

void AddAdvertState(Json& state) {
    state["advert"] = "none";
    if (const auto advert = providers::FullScreenAdvert::Current()) {
        // Any format other than rewarded is reported as an interstitial.
        state["advert"] = advert->Format() == providers::AdFormat::Rewarded ? "rewarded" : "interstitial";
    }
    // Asking the framework before it is there would build it.
    state["rewardedLoaded"] =
        Scenes().FindComponent<Framework::KivoFrameworkHandler>() && Framework::KivoFramework::HasRewardedVideo();
}

/// Its values are null while there is no game scene.
void AddPlayState(Json& state) {
    const Ref<FlowManager> flow = Scenes().FindComponent<FlowManager>();
    // Takes functions, not values, so that no service is asked unless the flow manager was found.
    // The key is written either way, which gives every snapshot the same set of keys.
    const auto add = [&](const char* key, auto read) { state[key] = flow ? Json(read()) : Json(); };
    add("level", [] { return LevelSystem::LevelService::Instance()->currentLevelNumber; });
    add("levelName", [] { return LevelSystem::LevelService::Instance()->CurrentLevel()->ID(); });
    add("step", [] { return DataSystem::DataService::Instance()->currentLevelStep; });
    // The key differs from the field it is read from, `currentHintStep`.
    add("subStep", [] { return DataSystem::DataService::Instance()->currentHintStep; });
    add("hints", [] { return DataSystem::DataService::Instance()->questionHints; });
    add("gameState", [] { return NameOf(GameSystem::GameService::Instance()->CurrentGameState()); });
    add("flow", [&] { return NameOf(flow->GameFlowState()); });

    // An array even when there is no game scene, unlike the values above, so a reader can loop
    // over it without testing for null.
    state["answers"] = Json::array();
    for (const Answer& answer : AnswersAskedFor()) {
        // Turned to count from the top, as scripts do, and only then rounded: on a screen 1000
        // high, (250.4, 300.2) becomes (250.4, 699.8) and is written as [250, 700].
        const Vec2i pixel = glm::round(FlipVertically(answer.point));
        state["answers"].push_back({pixel.x, pixel.y});
    }
}

template <class Popup>
void AddClassNames(std::vector<std::string>& names) {
    for (const Ref<Popup>& found : Scenes().FindComponents<Popup>()) {
        // Through a reference to the object, `typeid` gives the class it was created as, so a
        // derived popup is listed under its own name and not that of its base.
        const Popup& popup = *found;
        names.push_back(TypeName(typeid(popup)));
    }
}

} // namespace

std::vector<std::string> OpenPopups() {
    // The two kinds are searched for by separate base classes, the framework's first. Names are
    // not merged, so two open popups of one class appear twice.
    std::vector<std::string> names;
    AddClassNames<Framework::Popup::KivoPopup>(names);
    AddClassNames<PopupSystem::BasePopup>(names);
    return names;
}

Json State() {
    Json state;
    AddEngineState(state);
    AddAdvertState(state);
    AddPlayState(state);
    state["language"] = Localization().CurrentLanguage();
    state["popups"] = OpenPopups();
    return state;
}

} // namespace drive
