#pragma once

#include "template/ui/panels/panel_extension.h"

namespace KivoGames::PanelSystem {

/// An extension that moves one value between two targets. The ease bends the time of its sequence, on top of the ease
/// of the tween inside.
class EasedPanelExtension : public PanelExtension {
public:
    static void Describe(engine::Fields<EasedPanelExtension>& fields);

protected:
    enum class Target { Appeared, Disappeared };

    virtual engine::Tween TweenTo(Target target, float duration) = 0;
    engine::Tween PlayAppear(float delay, float duration) override;
    engine::Tween PlayDisappear(float delay, float duration) final;

    Target StartTarget() const { return isVisibleAtStart ? Target::Appeared : Target::Disappeared; }

    engine::Ease appearEase = engine::Ease::Linear;
    engine::Ease disappearEase = engine::Ease::Linear;
    bool isVisibleAtStart = false;
};

/// Fades the CanvasGroup on its object.
class FadePanelExtension final : public EasedPanelExtension {
public:
    static void Describe(engine::Fields<FadePanelExtension>& fields);

private:
    float FadeAt(Target target) const { return target == Target::Appeared ? appearFade : disappearFade; }
    void ApplyStartState() override;
    engine::Tween TweenTo(Target target, float duration) override;

    float appearFade = 1;
    float disappearFade = 0;
};

/// Scales its object, which is the id of the appear sequence.
class ScalePanelExtension final : public EasedPanelExtension {
public:
    static void Describe(engine::Fields<ScalePanelExtension>& fields);

    ScalePanelExtension();

private:
    engine::Vec3 ScaleAt(Target target) const { return target == Target::Appeared ? appearScale : disappearScale; }
    void ApplyStartState() override;
    engine::Tween TweenTo(Target target, float duration) override;
    engine::Tween PlayAppear(float delay, float duration) override;

    engine::Vec3 appearScale{1};
    engine::Vec3 disappearScale{0};
};

/// Resizes its object as a square.
class RectSizePanelExtension final : public EasedPanelExtension {
public:
    static void Describe(engine::Fields<RectSizePanelExtension>& fields);

private:
    void ApplyStartState() override;
    engine::Tween TweenTo(Target target, float duration) override;

    float appearSize = 512;
    float disappearSize = 0;
};

} // namespace KivoGames::PanelSystem
