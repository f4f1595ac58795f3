#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace LookCloser {

/// The line of advice under a single question.
class InfoGroupHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<InfoGroupHandler>& fields);

    void Show();
    /// Returns the fade, for a sequence to begin with.
    engine::Tween Hide();
    void HightlightText();

private:
    void OnStart() override;

    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace LookCloser
