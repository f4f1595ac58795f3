#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Appends, as triangles, the part of a triangle that lies within `area`. Neighbours stay joined without a crack.
void AppendClipped(std::vector<Vertex>& output, std::span<const Vertex, 3> triangle, const Rect& area);

/// What is left of `area` around `hole`, in pieces that do not overlap. Some may be empty.
std::array<Rect, 4> Subtract(const Rect& area, const Rect& hole);

} // namespace engine
