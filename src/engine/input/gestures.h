#pragma once

#include "engine/input/gesture.h"
#include "engine/scene/component.h"

namespace engine {

/// Feeds touches to the registered recognisers, in the order registered.
class GestureHub {
public:
    /// The hub does not keep a recogniser alive.
    void Add(const std::shared_ptr<Gesture>& gesture);
    void Remove(const std::shared_ptr<Gesture>& gesture);
    /// Forgets the touches in progress.
    void Reset();

    /// Draws a dot under each finger.
    bool showsTouches = false;

private:
    friend class Gesture;
    friend class InputState;

    void Feed(const Touch& touch);
    void FeedPinch(Vec2 position, float factor);
    /// Lets the recognisers judge the moves fed so far, all fingers together.
    void Update();
    void ForEach(FunctionRef<void(Gesture&)> visit);
    bool IsExclusiveOneRunning();

    /// Removal leaves a gap, so that a listener may remove recognisers while they are walked.
    std::vector<std::weak_ptr<Gesture>> recognizers;
    int walks = 0;
    std::vector<int> fingersDown;
};

GestureHub& Gestures();

/// Holds a recogniser whose settings come from scene data: "TapGestureComponent" and so on.
template <class Kind>
class GestureComponent final : public Component {
public:
    static void Describe(Fields<GestureComponent>& fields);

    std::shared_ptr<Kind> gesture = std::make_shared<Kind>();
};

void RegisterGestureComponents(TypeRegistry& types);

} // namespace engine
