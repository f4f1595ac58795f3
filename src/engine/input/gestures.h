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
};

GestureHub& Gestures();

/// Holds a recogniser whose settings come from scene data: "TapGestureComponent" and so on.
template <class Kind>
class GestureComponent final : public Component {
public:
    static void Describe(Fields<GestureComponent>& fields);

    std::shared_ptr<Kind> gesture = std::make_shared<Kind>();
};

} // namespace engine
