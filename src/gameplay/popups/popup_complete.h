#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "template/ui/popups/base_popup.h"

namespace LookCloser {

/// Ends a level with its closing line and leads to the next one.
class PopupComplete final : public KivoGames::PopupSystem::BasePopup {
public:
    static void Describe(engine::Fields<PopupComplete>& fields);

    void SetCompleteText(std::string text) { completeText->text = std::move(text); }
    /// Only the first tap counts.
    void NextLevelButtonTap();

private:
    void AppearCompleted() override;

    engine::Ref<engine::Label> completeText;
    engine::Ref<engine::Animator> handsAnimator;
    bool isClicked = false;
};

} // namespace LookCloser
