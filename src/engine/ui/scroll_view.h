#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Lets a finger drag and fling `content` within a view. It makes its own rectangle take input.
class ScrollView final : public LayoutComponent, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// The viewport, or its own object when it has none.
    SceneObject& View() const;
    /// 0 shows the content's left or bottom edge, 1 its right or top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnGrab(const PointerEvent&) override { velocity = {}; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { isDragged = false; }

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool isHorizontal = false;
    bool isVertical = true;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void LayOut(Step step) override;

    /// In the view's space; none without content, or while the view is scaled flat.
    std::optional<Rect> ContentRect() const;
    /// As far as the content's edges allow.
    void ScrollBy(Vec2 way);
    void MoveContent(Vec2 way);

    /// The view's units a second.
    Vec2 velocity;
    Vec2 draggedThisFrame;
    bool isDragged = false;
};

} // namespace engine
