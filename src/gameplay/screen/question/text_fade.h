#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace LookCloser {

/// Fades in the label on its object and keeps it pulsing until it is hidden for good.
class TextFade final : public engine::Component {
public:
    void Show();
    void StartAnimation();
    void Hide();

private:
    void OnCreate() override;
    /// In place of the fade that is running.
    engine::Tween FadeTo(float alpha, float duration);

    bool isHidden = false;
};

} // namespace LookCloser
