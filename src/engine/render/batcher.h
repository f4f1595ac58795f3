#pragma once

#include "engine/render/graphics_device.h"

namespace engine {

/// Turns a draw list into the batches that fill the fewest pixels by the cheapest means.
///
/// Clips and masks cut the triangles themselves, so of a large opaque shape only a thin rim along a mask's edge is
/// tested pixel by pixel, and whatever such a shape hides is cut away too. All cuts run between pixels and leave no
/// seam. Smaller shapes are tested whole where that lets them share a batch.
class Batcher {
public:
    /// Valid until the list changes or the next call.
    const Frame& Build(const DrawList& drawList);

private:
    using Shape = DrawList::Shape;

    /// Whole pixels in which nothing drawn before `shape` can be seen.
    struct Cover {
        const Shape* shape;
        Rect area;
    };

    void FindCovers();
    bool IsWorthDrawingOpaque(const Shape& shape) const;
    Rect HullOf(const Shape& shape) const;
    Rect CoreOf(const Shape& shape) const;

    void AddSameMasked(std::span<const Shape> shapes);
    void Add(const Shape& shape, const Rect& area, const Mask* mask);
    /// Whether the shape lies whole on the screen, with nothing in front to cover it and no blur of what is behind,
    /// and so goes into the frame as it is.
    bool GoesOverWhole(const Shape& shape) const;
    /// Shapes that go over whole and lie side by side in the list.
    void AddWhole(std::span<const Shape> shapes);
    /// Makes a batch of those vertices of the frame, or adds them to the last batch.
    void AddBatch(const Shape& shape, const Rect& area, const Mask* mask, std::size_t firstVertex,
                  std::size_t vertexCount);
    void AppendUncovered(const Shape& shape, const Rect& area, std::span<const Cover> inFront);

    const DrawList* list = nullptr;
    Rect screen;
    std::vector<Cover> covers;
    /// The last shape that blurs what is behind it. It sees what lies under later covers, so they spare that.
    const Shape* lastBlur = nullptr;
    Frame frame;
};

} // namespace engine
