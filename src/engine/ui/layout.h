#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The frame's layout phase: fits the canvases to the screen and runs the layouts below them.
/// Call it to have sizes and places at once instead of at the frame's end.
void LayOutUi();

/// A component that takes part in the layout phase while it is enabled.
class LayoutComponent : public Component {
public:
    /// First every object, from the top down, hands sizes to those below. Then each, from the bottom up, takes its
    /// own size and places what is in it.
    enum class Step { HandDown, TakeSize, Place };

    virtual void LayOut(Step step) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Arranges its object's active children. Padding is left, top, right, bottom.
class ChildLayout : public LayoutComponent {
public:
    static void Describe(Fields<ChildLayout>& fields);

    /// The size that the children and the padding take at that width.
    Vec2 PreferredSize(float width) const;

    Vec4 padding;
    /// Where the children sit in spare room: (0, 0) is bottom left.
    Vec2 alignment{0.5f};

protected:
    virtual Vec2 ContentSize(float innerWidth) const = 0;

    Rect InnerRect() const;
    void ForEachChild(FunctionRef<void(SceneObject&)> visit) const;
    static void PlaceCorner(SceneObject& child, Vec2 bottomLeft);
};

/// Lines its active children up, keeping their sizes.
class RowLayout final : public ChildLayout {
public:
    static void Describe(Fields<RowLayout>& fields);

    /// From the top down instead of from left to right.
    bool isVertical = false;
    float spacing = 0;
    /// Children that overflow the row are shortened in proportion, for good.
    bool squeezes = false;

private:
    void Squeeze() const;
    void LayOut(Step step) override;
    Vec2 ContentSize(float innerWidth) const override;
};

/// Puts its active children in equal cells, row by row, each row aligned by itself.
class GridLayout final : public ChildLayout {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cellSize{100};
    Vec2 spacing;
    /// Zero for as many as fit.
    int columns = 0;

private:
    void LayOut(Step step) override;
    Vec2 ContentSize(float innerWidth) const override;
    int CellCount() const;
    int ColumnsWithin(float innerWidth) const;
    Vec2 SizeOfBlock(Vec2i cells) const;
};

/// Sizes its object to what the layout or graphic on it asks for.
class SizeFromContent final : public LayoutComponent {
public:
    static void Describe(Fields<SizeFromContent>& fields);

    bool fitsWidth = false;
    bool fitsHeight = true;

private:
    void LayOut(Step step) override;
};

/// Keeps its object's rectangle clear of the screen's notches and bars, by its anchors. Its parent fills the screen.
class SafeAreaPanel final : public LayoutComponent {
public:
    enum class Simulation { None, NotchedPhone };

    /// A wish for an editor's preview. A running game always follows the real device.
    static Simulation& Simulated();

private:
    void OnEnable() override;
    void LayOut(Step step) override;
};

} // namespace engine
