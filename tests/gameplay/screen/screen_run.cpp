/*
 * Brings the shipped game to a chosen step and gives tests short ways to act on it. Open writes
 * the save values before it starts the game, since start-up reads them; Find, Press and Answer
 * need the game that Open leaves running.
 */
#include "screen_run.h"

#include "app/game_types.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "gameplay/screen/ui_handler.h"

namespace LookCloser {

using namespace engine;

void ScreenRun::OnLaunched() {
    TemplateRun::OnLaunched();
    app::RegisterGameTypes(Types());
}

void ScreenRun::Open(int levelNumber, int step) {
    // Without a save file these are the defaults; in the first, 1 means that the player has been here before.
    Preferences().SetInt("IsNewUser", 1);
    Preferences().SetInt("ToolTutorialShown", 1);
    Preferences().SetInt("CurrentLevel", levelNumber);
    Preferences().SetInt("CurrentLevelStep", step);
    OpenGame();
    // The topmost object under the finger must be the start area itself, so nothing covers it.
    ASSERT_EQ(Pointers().HitTest(support::ScreenPointOf(Find("StartArea")))->Path(), Find("StartArea")->Path());
}

void ScreenRun::TapToStart() {
    support::Tap(Find("StartArea"));
    Advance(1.2);
}

void ScreenRun::WaitForQuestion() {
    // A failed assertion leaves only this method, and the test goes on after the call.
    ASSERT_TRUE(StepUntil([] { return Flow().GameFlowState() == GameFlowState::Active; }));
}

void ScreenRun::Answer(const SubStepRef& subStep) {
    Flow().ControlHandler_OnCompositionClicked({}, {Flow().CreateManualHitHintArea(subStep)}, true, true);
}

Ref<SceneObject> ScreenRun::Find(std::string_view name) {
    return UIHandler::Instance()->Object().Find(name);
}

void ScreenRun::Press(std::string_view name) {
    support::Tap(Find(name));
    Advance(0.6);
}

} // namespace LookCloser
