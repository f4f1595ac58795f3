#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Lets a finger drag and fling `content` within a view.
class ScrollView final : public Component, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// The viewport, or its own object when it has none.
    SceneObject& View() const;
    /// 0 shows the content's left or bottom edge, 1 its right or top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnDrag(const PointerEvent& event) override;

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool isHorizontal = false;
    bool isVertical = true;
};

} // namespace engine
