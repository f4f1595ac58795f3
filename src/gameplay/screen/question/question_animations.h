#pragma once

#include "gameplay/screen/question/info_group_handler.h"
#include "gameplay/screen/question/text_fade.h"

namespace LookCloser {

/// Opens and closes the question panel like a blind: a mask uncovers the content, with the separator at its edge.
/// Each movement replaces the one before, whose callback is then dropped.
class QuestionAnimations final : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.45f;

    static void Describe(engine::Fields<QuestionAnimations>& fields);

    /// The tap-to-start text.
    void ShowText();
    /// The first opening, which brings in the separator and ends the tap-to-start text.
    void Show(float contentHeight, bool showInfo, engine::Callback onTweenComplete);
    void HalfShow(float contentHeight, bool showInfo, engine::Callback onTweenComplete);
    void HalfHide(engine::Callback onTweenComplete);
    void HighlightText();

private:
    engine::Sequence BeginMovement();
    void AppendOpening(const engine::Sequence& movement, float contentHeight, bool showInfo,
                       engine::Callback onTweenComplete);
    void AppendSlide(const engine::Sequence& movement, float maskHeight, float separatorY);
    void SetHeight(float height);

    engine::Ref<engine::SceneObject> seperatorTransform;
    engine::Ref<engine::SceneObject> textMaskTransform;
    engine::Ref<TextFade> tapToStartText;
    engine::Ref<InfoGroupHandler> infoGroup;
};

} // namespace LookCloser
