/*
 * Holds the timing and the state flags of an extension and leaves the motion to three hooks. The
 * public calls are final: Initialize runs ApplyStartState once, while Appear and Disappear resolve
 * their timing and pass it to PlayAppear or PlayDisappear.
 */
#pragma once

#include "engine/tween/tween.h"
#include "template/ui/panels/panel.h"

namespace KivoGames::PanelSystem {

/// What all extensions share. Each call plays a sequence of its own and stops none; the flag of its direction is
/// cleared when that sequence ends, in whatever way.
class PanelExtension : public engine::Component, public IPanelExtension {
public:
    static void Describe(engine::Fields<PanelExtension>& fields);

    // Looked up anew on each call, so the answer follows the object when it gets another parent.
    engine::Ref<IPanel> Panel() const final { return Object().GetInParents<IPanel>(); }
    engine::Ref<engine::CanvasGroup> CanvasGroup() const final { return Get<engine::CanvasGroup>(); }
    engine::Ref<engine::SceneObject> RectTransform() const final { return &Object(); }
    bool IsInitialized() const final { return isInitialized; }
    bool IsAppearing() const final { return isAppearing; }
    bool IsDisappearing() const final { return isDisappearing; }
    float AppearDuration() const final { return appearDuration; }
    float DisappearDuration() const final { return disappearDuration; }
    float AppearDelay() const final { return appearDelay; }
    float DisappearDelay() const final { return disappearDelay; }

    void Initialize() final;
    void Appear(Timing delay = {}, Timing duration = {}) final;
    void Disappear(Timing delay = {}, Timing duration = {}) final;

protected:
    // Runs before IsInitialized turns true.
    virtual void ApplyStartState() = 0;
    // Gets its timing resolved, and must return the sequence it plays, since the flag is cleared
    // by the end of that one. The flag is still down while this runs.
    virtual engine::Tween PlayAppear(float delay, float duration) = 0;
    virtual engine::Tween PlayDisappear(float delay, float duration) = 0;

    float appearDelay = 0;
    float disappearDelay = 0;
    float appearDuration = 0.5f;
    float disappearDuration = 0.5f;

private:
    void RaiseWhileActive(bool& flag, const engine::Tween& sequence);

    bool isInitialized = false;
    bool isAppearing = false;
    bool isDisappearing = false;
};

} // namespace KivoGames::PanelSystem
