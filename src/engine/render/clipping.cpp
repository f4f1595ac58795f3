/*
 * Cuts triangles to a rectangle, and a rectangle out of another. AppendClipped copies a triangle
 * that lies wholly inside, drops one whose bounds miss the area, and sends the rest through Trim
 * once for each of the four sides. What remains is still convex, so it can be split into a fan
 * from its first corner.
 */
#include "engine/render/clipping.h"

#include <glm/packing.hpp>

namespace engine {
namespace {

/// A convex polygon. Each of a rectangle's sides adds one corner to a triangle; the rest is room for rounding.
struct Polygon {
    // `at` throws beyond 16 corners rather than writing past the array.
    void Add(const Vertex& corner) { corners.at(count++) = corner; }

    std::array<Vertex, 16> corners;
    std::size_t count = 0;
};

/// Always measured from the end that is kept, so both triangles along an edge get the very same point.
Vertex Crossing(const Vertex& kept, const Vertex& lost, int axis, float limit) {
    // Trim calls this only for an edge with one end kept and one lost, so the two differ on this
    // axis and the divisor is not zero. Kept at 2, lost at 10 and a limit of 4 give t = 0.25.
    const float t = (limit - kept.position[axis]) / (lost.position[axis] - kept.position[axis]);
    Vertex crossing{glm::mix(kept.position, lost.position, t), glm::mix(kept.uv, lost.uv, t), kept.color};
    // Interpolation may round to just beside the limit; the exact value keeps the cut edge
    // straight.
    crossing.position[axis] = limit;
    // Equal colours skip the unpacking and stay exactly as they were.
    if (kept.color != lost.color) {
        crossing.color =
            glm::packUnorm4x8(glm::mix(glm::unpackUnorm4x8(kept.color), glm::unpackUnorm4x8(lost.color), t));
    }
    return crossing;
}

/// Keeps what lies beyond `limit` in the given direction along an axis.
Polygon Trim(const Polygon& polygon, int axis, float limit, float direction) {
    // A direction of 1 keeps what is at or above the limit, -1 what is at or below it. A corner on
    // the limit is kept.
    const auto isKept = [&](const Vertex& corner) { return (corner.position[axis] - limit) * direction >= 0; };
    Polygon trimmed;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        // The remainder joins the last corner to the first, closing the outline.
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        if (isKept(from)) {
            trimmed.Add(from);
        }
        // The crossing goes in after `from` and before the next corner, so the corners stay in
        // order around the polygon.
        if (isKept(from) != isKept(to)) {
            trimmed.Add(isKept(from) ? Crossing(from, to, axis, limit) : Crossing(to, from, axis, limit));
        }
    }
    return trimmed;
}

} // namespace

void AppendClipped(std::vector<Vertex>& output, std::span<const Vertex, 3> triangle, const Rect& area) {
    const Vec2 min = glm::min(glm::min(triangle[0].position, triangle[1].position), triangle[2].position);
    const Vec2 max = glm::max(glm::max(triangle[0].position, triangle[1].position), triangle[2].position);
    if (area.Contains(min) && area.Contains(max)) {
        output.insert(output.end(), triangle.begin(), triangle.end());
        return;
    }
    if (area.Intersection(Rect::Between(min, max)).IsEmpty()) {
        return;
    }

    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const int axis : {0, 1}) {
        polygon = Trim(Trim(polygon, axis, area.min[axis], 1), axis, area.Max()[axis], -1);
    }
    // Five corners give three triangles; fewer than three give none.
    for (std::size_t i = 2; i < polygon.count; ++i) {
        output.insert(output.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
}

// The first two pieces span the full width below and above the hole, the last two fill the sides
// between them. An area from (0, 0) to (10, 10) with a hole from (2, 3) to (6, 7) leaves y 0 to 3,
// y 7 to 10, and between them x 0 to 2 and x 6 to 10.
std::array<Rect, 4> Subtract(const Rect& area, const Rect& hole) {
    const Rect gone = area.Intersection(hole);
    if (gone.IsEmpty()) {
        return {area};
    }
    return {Rect::Between(area.min, {area.Max().x, gone.min.y}), Rect::Between({area.min.x, gone.Max().y}, area.Max()),
            Rect::Between({area.min.x, gone.min.y}, {gone.min.x, gone.Max().y}),
            Rect::Between({gone.Max().x, gone.min.y}, {area.Max().x, gone.Max().y})};
}

} // namespace engine
