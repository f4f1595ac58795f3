#pragma once

#include "extras/pooling/pooled_panel.h"

namespace KivoGames::FeedbackSystem {

class IFeedback : public virtual PanelSystem::IPanel {};

/// A pop-up that swells, wobbles and then goes away by itself. Set its fields between `Create` and `Appear`; they hold
/// for that one use.
class BaseFeedback : public PanelSystem::PooledPanel, public IFeedback {
public:
    static void Describe(engine::Fields<BaseFeedback>& fields);

    /// Seconds for one leg of the wobble.
    float duration = 0;
    float scale = 0;
    /// Degrees to either side. Which side comes first is left to chance.
    float rotationAngle = 0;
    int rotationRepeat = 0;
    /// Where the panel pops up, and where its content floats to from there.
    engine::Vec2 appearPosition;
    engine::Vec2 disappearPosition;
    /// Float and fade while wobbling, instead of turning back and shrinking afterwards.
    bool hasFadeOnDisappear = false;

protected:
    void SetDefaults() override;
    engine::TweenId AnimationId() const final { return content; }
    void AppearStarted() override;
    void PostDisappear() override { ReturnToPool(); }

private:
    engine::Ref<engine::SceneObject> content;
};

} // namespace KivoGames::FeedbackSystem
