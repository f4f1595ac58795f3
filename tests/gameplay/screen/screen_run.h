#pragma once

#include "engine/ui/label.h"
#include "gameplay/flow/flow_manager.h"
#include "support/touches.h"
#include "template/save/data_service.h"
#include "template/ui/popups/popup_service.h"
#include "template_support/template_run.h"

namespace LookCloser {

/// The shipped game, for tests of its screen and popups.
class ScreenRun : public support::TemplateRun {
protected:
    void OnLaunched() override;

    /// Runs a returning player's start-up, until that step of that level waits for the tap to start.
    void Open(int levelNumber = 0, int step = 0);
    void TapToStart();
    void WaitForQuestion();
    /// Answers without a touch, so that it works behind an advert too.
    static void Answer(const SubStepRef& subStep);

    /// An object of the screen or of a popup, active or not.
    static engine::Ref<engine::SceneObject> Find(std::string_view name);
    static const std::string& TextOf(std::string_view name) { return Find(name)->GetInChildren<engine::Label>()->text; }
    /// Taps, and waits for a popup to open or close.
    void Press(std::string_view name);

    static FlowManager& Flow() { return *FlowManager::Instance(); }
    static KivoGames::DataSystem::DataService& Data() { return *KivoGames::DataSystem::DataService::Instance(); }
    static KivoGames::PopupSystem::PopupService& Popups() { return *KivoGames::PopupSystem::PopupService::Instance(); }
};

} // namespace LookCloser
