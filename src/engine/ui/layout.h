#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The frame's layout phase: fits the canvases to the screen and runs the layouts below them.
void LayOutUi();

/// Lines its active children up, keeping their sizes. Padding is left, top, right, bottom.
class RowLayout final : public Component {
public:
    static void Describe(Fields<RowLayout>& fields);

    /// From the top down instead of from left to right.
    bool isVertical = false;
    float spacing = 0;
    Vec4 padding;
    /// Where the row sits in spare room: (0, 0) is bottom left.
    Vec2 alignment{0.5f};
};

/// Puts its active children in equal cells, row by row, each row aligned by itself.
class GridLayout final : public Component {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cellSize{100};
    Vec2 spacing;
    Vec4 padding;
    /// Zero for as many as fit.
    int columns = 0;
    Vec2 alignment{0.5f};
};

/// Sizes its object to what the layout or graphic on it asks for.
class SizeFromContent final : public Component {
public:
    static void Describe(Fields<SizeFromContent>& fields);

    bool fitsWidth = false;
    bool fitsHeight = true;
};

/// Keeps its object's rectangle clear of the screen's notches and bars.
class SafeAreaPanel final : public Component {
public:
    enum class Simulation { None, NotchedPhone };

    /// A wish for an editor's preview. A running game always follows the real device.
    static Simulation& Simulated();
};

} // namespace engine
