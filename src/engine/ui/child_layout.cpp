/*
 * Arranges the active children of an object in a row, a column or a grid. Sizes are settled in the
 * HandDown step and positions in the Place step, which reads the sizes as they then are, so
 * HandDown has to come first. ContentSize serves both the preferred size and the placing, which
 * keeps the two in agreement.
 */
#include "engine/ui/layout.h"

namespace engine {

void ChildLayout::Describe(Fields<ChildLayout>& fields) {
    fields.Add("padding", &ChildLayout::padding);
    fields.Add("alignment", &ChildLayout::alignment);
}

Vec2 ChildLayout::PreferredSize(float width) const {
    const Vec2 margins(padding.x + padding.z, padding.y + padding.w);
    // The width comes with the padding included. It is taken off first, because a grid derives its
    // columns from the inner width, and added back to the result.
    return ContentSize(width - margins.x) + margins;
}

Rect ChildLayout::InnerRect() const {
    const Rect rect = Object().LocalRect();
    // The padding is left, top, right, bottom, and y grows upwards, so w raises the lower edge.
    return Rect::Between(rect.min + Vec2(padding.x, padding.w), rect.Max() - Vec2(padding.z, padding.y));
}

void ChildLayout::ForEachChild(FunctionRef<void(SceneObject&)> visit) const {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (SceneObject& child = Object().Child(i); child.IsActiveSelf()) {
            visit(child);
        }
    }
}

void ChildLayout::PlaceCorner(SceneObject& child, Vec2 bottomLeft) {
    // Subtracting the rectangle's corner makes any pivot work: a child of 100 by 40 with a centred
    // pivot has its corner at (-50, -20), so to start at (0, 0) it is put at (50, 20).
    child.SetLocalPosition({bottomLeft - child.LocalRect().min, child.LocalPosition().z});
}

void RowLayout::Describe(Fields<RowLayout>& fields) {
    fields.Base<ChildLayout>();
    fields.Add("isVertical", &RowLayout::isVertical);
    fields.Add("spacing", &RowLayout::spacing);
    fields.Add("squeezes", &RowLayout::squeezes);
}

Vec2 RowLayout::ContentSize(float /*innerWidth*/) const {
    const int along = isVertical ? 1 : 0;
    const int across = 1 - along;
    Vec2 size;
    // Zero for the first child, so spacing falls only between children: three of 100 with a
    // spacing of 10 take 320.
    float gap = 0;
    ForEachChild([&](const SceneObject& child) {
        size[along] += gap + child.Size()[along];
        size[across] = std::max(size[across], child.Size()[across]);
        gap = spacing;
    });
    return size;
}

void RowLayout::Squeeze() const {
    const int along = isVertical ? 1 : 0;
    const Rect inner = InnerRect();
    const float excess = ContentSize(inner.size.x)[along] - inner.size[along];
    float total = 0;
    ForEachChild([&](const SceneObject& child) { total += child.Size()[along]; });
    // All children shrink by the same share while the spacing stays. Sizes of 300 and 100 with a
    // spacing of 20 in a room of 380 have an excess of 40, so each is multiplied by 0.9. An excess
    // as large as the total would leave no size at all, so then nothing is squeezed.
    if (excess > 0.01f && excess < total) {
        ForEachChild([&](SceneObject& child) {
            Vec2 size = child.Size();
            size[along] *= 1 - excess / total;
            child.SetSize(size);
        });
    }
}

void RowLayout::LayOut(Step step) {
    if (step == Step::HandDown && squeezes) {
        Squeeze();
    }
    if (step != Step::Place) {
        return;
    }
    const Rect inner = InnerRect();
    const Vec2 content = ContentSize(inner.size.x);
    // Alignment is the share of the free room that goes to the left and below. If the content is
    // too large, the room is negative and the overflow is split the same way.
    const Vec2 start = inner.min + (inner.size - content) * alignment;
    float taken = 0;
    ForEachChild([&](SceneObject& child) {
        const Vec2 size = child.Size();
        const Vec2 aligned = inner.min + (inner.size - size) * alignment;
        // A column is filled from its top down, so that the first child comes uppermost.
        PlaceCorner(child, isVertical ? Vec2(aligned.x, start.y + content.y - taken - size.y)
                                      : Vec2(start.x + taken, aligned.y));
        taken += (isVertical ? size.y : size.x) + spacing;
    });
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<ChildLayout>();
    fields.Add("cellSize", &GridLayout::cellSize);
    fields.Add("spacing", &GridLayout::spacing);
    fields.Add("columns", &GridLayout::columns);
}

int GridLayout::CellCount() const {
    int count = 0;
    ForEachChild([&](const SceneObject&) { ++count; });
    return count;
}

int GridLayout::ColumnsWithin(float innerWidth) const {
    constexpr float ROUNDING = 0.01f;
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110, which is 3. The small surplus keeps rounding from
    // losing a column that just fits.
    const float wanted = columns > 0 ? static_cast<float>(columns)
                                     : (innerWidth + spacing.x + ROUNDING) / std::max(cellSize.x + spacing.x, 1.0f);
    // No more columns than cells, so that a single short row is aligned by its true width, and at
    // least one, since callers divide by the result.
    return static_cast<int>(std::max(std::min(wanted, static_cast<float>(CellCount())), 1.0f));
}

Vec2 GridLayout::SizeOfBlock(Vec2i cells) const {
    return Vec2(cells) * (cellSize + spacing) - spacing;
}

Vec2 GridLayout::ContentSize(float innerWidth) const {
    const int count = CellCount();
    const int perRow = ColumnsWithin(innerWidth);
    // Rows are rounded up: 7 cells at 3 a row take 3 rows.
    return count > 0 ? SizeOfBlock({perRow, (count + perRow - 1) / perRow}) : Vec2();
}

void GridLayout::LayOut(Step step) {
    if (step == Step::HandDown) {
        ForEachChild([&](SceneObject& child) {
            child.SetAnchors(child.AnchorMin(), child.AnchorMin());
            child.SetSizeDelta(cellSize);
        });
    } else if (step == Step::Place) {
        const Rect inner = InnerRect();
        const int count = CellCount();
        const int perRow = ColumnsWithin(inner.size.x);
        const float top = inner.Max().y - (inner.size.y - ContentSize(inner.size.x).y) * (1 - alignment.y);
        int index = 0;
        ForEachChild([&](SceneObject& child) {
            const Vec2i cell(index % perRow, index / perRow);
            // A last row that is not full is aligned by its own width: with 7 cells at 3 a row it
            // holds only one.
            const float rowWidth = SizeOfBlock({std::min(perRow, count - cell.y * perRow), 1}).x;
            const float left = inner.min.x + (inner.size.x - rowWidth) * alignment.x;
            const Vec2 offset = Vec2(cell) * (cellSize + spacing);
            PlaceCorner(child, {left + offset.x, top - offset.y - cellSize.y});
            ++index;
        });
    }
}

} // namespace engine
