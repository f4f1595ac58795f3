#pragma once

#include "engine/ui/label.h"
#include "extras/hands/shadowed_hand.h"
#include "extras/pooling/pooled_panel.h"

namespace KivoGames::TutorialSystem {

class IHandTutorial : public virtual PanelSystem::IPanel {};

enum class RepeatType {
    /// The hand stays in view, and the gesture repeats or runs back and forth.
    PingPong,
    /// The hand fades in and out around each loop.
    Restart,
};

/// A hand that shows a gesture over and over, with a caption if it is given one, until it is told to disappear.
/// Set its fields between `Create` and `Appear`; they hold for that one use.
class BaseHandTutorial : public PanelSystem::PooledPanel, public IHandTutorial {
public:
    static void Describe(engine::Fields<BaseHandTutorial>& fields);

    void SetPositionToAppear(engine::Vec2 position) { appearPositions = {position}; }
    /// Anchored positions, among which it chooses at random.
    void SetPositionsToAppear(std::vector<engine::Vec2> positions) { appearPositions = std::move(positions); }

    /// Starts one loop of the gesture.
    virtual void PlayHandAnimation(bool isFirst = true) = 0;

    /// Seconds for the gesture's main motion.
    float duration = 0;
    float scale = 0;
    float rotation = 0;
    /// Seconds for the move to the next position.
    float delayBetweenLoops = 0;
    RepeatType repeatType{};
    std::string text;
    engine::Vec2 textOffset;
    engine::Ease ease{};

protected:
    enum class Stroke { Press, Release };

    static constexpr float STROKE_SECONDS = 0.25f;

    /// Where the shadow lies after a stroke: closer to a hand that touches the screen.
    static engine::Vec2 ShadowOffset(Stroke stroke) { return engine::Vec2(stroke == Stroke::Press ? -5 : -10); }

    void SetDefaults() override;
    engine::TweenId AnimationId() const final { return handContainer; }

    engine::Vec2 RandomPosition() const;
    float ScaleAfter(Stroke stroke) const { return stroke == Stroke::Press ? scale * 0.8f : scale; }
    /// Ends the running loop, and undoes a press that it left behind.
    void StopLoop();

    // The pieces from which a gesture builds one loop.

    /// A position for the next loop, or none for the first, which stays where the tutorial appeared. It is drawn for
    /// the first loop too, so that every loop takes the same share of the shared random generator.
    std::optional<engine::Vec2> NextPosition(bool isFirst) const;
    /// Shows the hand as the repeat type asks, after moving to `next` if there is one.
    engine::Sequence BeginLoop(std::optional<engine::Vec2> next = std::nullopt);
    void AppendStroke(const engine::Sequence& loop, Stroke stroke, float seconds, engine::Ease strokeEase) const;
    void JoinShadow(const engine::Sequence& loop, Stroke stroke) const;
    /// Hides the hand if the repeat type asks for that, and has the next loop follow.
    void EndLoop(const engine::Sequence& loop, float fadeDelay = 0);

    ShadowedHand hand;
    /// Holds the hand and its shadow.
    engine::Ref<engine::SceneObject> handContainer;
    /// Behind the caption. A tutorial may have none.
    engine::Ref<engine::Image> textArea;

private:
    void AppearStarted() override;
    void AppearCompleted() override;
    void DisappearStarted() override;

    void UpdateImage() { hand.FitToSprites(); }
    engine::Routine CRUpdateText();

    engine::Ref<engine::Label> textMesh;
    std::vector<engine::Vec2> appearPositions;
};

} // namespace KivoGames::TutorialSystem
