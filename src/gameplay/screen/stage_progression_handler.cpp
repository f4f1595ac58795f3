/*
 * Builds a row of dots for the steps of a level, gives them their looks from the saved progress
 * and plays their entrance. CreateDots has to come first, since the other dot methods work on the
 * dots that exist at that moment. UpdateUI reads the saved steps when it is called, so the save
 * must be current by then.
 */
#include "gameplay/screen/stage_progression_handler.h"

#include "engine/scene/templates.h"
#include "engine/tween/motions.h"
#include "gameplay/level/json_level_load_controller.h"
#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"

#include <fmt/core.h>

namespace LookCloser {

using namespace engine;
using KivoGames::DataSystem::DataService;
using KivoGames::LevelSystem::LevelService;

void StageProgressionHandler::Describe(Fields<StageProgressionHandler>& fields) {
    fields.Add("stageText", &StageProgressionHandler::stageText).Required();
    fields.Add("divider", &StageProgressionHandler::divider).Required();
    fields.Add("dotBackground", &StageProgressionHandler::dotBackground).Required();
    fields.Add("dotRoot", &StageProgressionHandler::dotRoot).Required();
    fields.Add("dotTemplate", &StageProgressionHandler::dotTemplate).Required();
    fields.Add("dotWidth", &StageProgressionHandler::dotWidth);
    fields.Add("dotYPos", &StageProgressionHandler::dotYPos);
}

void StageProgressionHandler::CreateDots(int count) {
    for (const auto& dot : progressionDots) {
        dot->Object().Destroy();
    }
    progressionDots.clear();

    const float rowWidth = dotWidth * count;
    for (int i = 0; i < count; ++i) {
        const auto dot = progressionDots.emplace_back(Instantiate(dotTemplate, dotRoot));
        // Centres the row on x = 0: three dots of width 40 make a row of 120, with the dots at
        // -40, 0 and 40.
        dot->Object().SetAnchoredPosition({(i + 0.5f) * dotWidth - rowWidth * 0.5f, dotYPos});
    }
    dotBackground->SetSizeDelta({rowWidth, dotBackground->SizeDelta().y});
}

void StageProgressionHandler::ShowWithAnimation(Callback onTweenComplete) {
    constexpr float DURATION = 0.5f;
    constexpr float STAGGER = 0.1f;

    UpdateUI();
    float delay = 0;
    for (std::size_t i = 0; i < progressionDots.size(); ++i) {
        delay = i * STAGGER;
        progressionDots[i]->ShowWithAnimation(DURATION, delay);
    }
    divider->SetLocalScale({0, 1, 1});
    // The divider shares the last dot's delay and length, so its callback marks the end of the
    // whole entrance. With 5 dots the delay is 0.4 and the end comes after 0.9 seconds; with none
    // the delay stays 0.
    Scale(divider, 1.0f, DURATION).Eased(Ease::OutSine).Delay(delay).OnComplete(this, std::move(onTweenComplete));
}

void StageProgressionHandler::UpdateUI() {
    const auto data = DataService::Instance();
    const int current = LevelService::Instance()->GetController<JsonLevelLoadController>()->GetProgression(
        data->currentLevelStep, data->currentHintStep);
    // With a current step of 2, dots 0 and 1 are completed, dot 2 is current and the rest are
    // disabled. A number at or above the count shows the whole row as completed.
    for (int i = 0; i < std::ssize(progressionDots); ++i) {
        if (i < current) {
            progressionDots[i]->SetCompleted();
        } else if (i == current) {
            progressionDots[i]->SetCurrent();
        } else {
            progressionDots[i]->SetDisabled();
        }
    }
}

void StageProgressionHandler::CompleteAll() {
    for (const auto& dot : progressionDots) {
        dot->SetCompleted();
    }
}

void StageProgressionHandler::UpdateText() {
    stageText->text = fmt::format("{} {}", Localization().Translate("Common/Stage"),
                                  LevelService::Instance()->DisplayedLevelNumber());
}

} // namespace LookCloser
