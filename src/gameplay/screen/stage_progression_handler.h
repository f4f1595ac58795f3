#pragma once

#include "engine/ui/label.h"
#include "gameplay/screen/stage_progression_dot.h"

namespace LookCloser {

/// The stage text and the row of dots that shows how far the level has come.
class StageProgressionHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<StageProgressionHandler>& fields);

    void CreateDots(int count);
    void ShowWithAnimation(engine::Callback onTweenComplete);
    /// Makes the dots follow the saved cursors.
    void UpdateUI();
    void CompleteAll();
    void UpdateText();

    const std::vector<engine::Ref<StageProgressionDot>>& ProgressionDots() const { return progressionDots; }

private:
    void OnStart() override { UpdateText(); }

    engine::Ref<engine::Label> stageText;
    engine::Ref<engine::SceneObject> divider;
    engine::Ref<engine::SceneObject> dotBackground;
    engine::Ref<engine::SceneObject> dotRoot;
    engine::Ref<StageProgressionDot> dotTemplate;
    float dotWidth = 40;
    float dotYPos = -168.5f;

    std::vector<engine::Ref<StageProgressionDot>> progressionDots;
};

} // namespace LookCloser
