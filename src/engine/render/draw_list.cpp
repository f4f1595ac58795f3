/*
 * Records a frame as one flat array of vertices and a list of shapes, each covering a range of it.
 * The Add methods append triangles and end in CloseShape, which measures the new vertices and then
 * drops them or records them as a shape. AddQuad and AddSprite get there through AddGrid, which
 * builds a rectangle from cells between given cuts. Restart has to come before recording, because
 * the screen size it sets decides which shapes hide everything before them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// Storing the revision makes two surfaces differ once the texture's revision has changed, even
// though the pointer is the same. A blur without an amount above zero, or a plain Blur without a
// texture, falls back to Plain shading.
Surface SurfaceOf(const Paint& paint) {
    Surface surface{.texture = paint.texture, .isCutOut = paint.isCutOut};
    if (paint.texture) {
        surface.textureRevision = paint.texture->Revision();
    }
    const Shading shading = paint.material ? paint.material->shading : Shading::Plain;
    if (shading == Shading::BlurBehind || (shading == Shading::Blur && paint.texture)) {
        // The material is not null here, since without one the shading would be Plain.
        if (const float amount = paint.material->GetFloat("_BlurAmount"); amount > 0) {
            surface.shading = shading;
            surface.blurAmount = amount;
        }
    }
    return surface;
}

} // namespace

std::uint32_t PackColor(Color color) {
    // Most of what is drawn is not tinted.
    if (color == Color()) {
        return WHITE;
    }
    // Adding a half rounds to the nearest byte, and a NaN fails the comparison and becomes 0.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(value > 0 ? value * 255 + 0.5f : 0); };
    const float alpha = Clamp01(color.a);
    // Red at half alpha becomes the bytes 128, 0, 0, 128. The cast from an array keeps red first
    // in memory whatever the byte order of the machine.
    return std::bit_cast<std::uint32_t>(std::array{toByte(Clamp01(color.r) * alpha), toByte(Clamp01(color.g) * alpha),
                                                   toByte(Clamp01(color.b) * alpha), toByte(alpha)});
}

// Overlapping triangles count more than once, and vertices left over after the last whole triangle
// are ignored.
float AreaOnScreen(std::span<const Vertex> triangles) {
    float doubled = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        doubled += DoubledArea(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position);
    }
    return doubled / 2;
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    const std::size_t first = triangles.size();
    // Each index must be below the number of vertices; it is not checked here.
    for (const std::uint16_t index : indices) {
        triangles.push_back(vertices[index]);
    }
    // Never marked opaque: nothing here tells whether the triangles overlap or their texture lets
    // something through.
    CloseShape(paint, first, false);
}

void DrawList::AddQuad(const Paint& paint, const Mat4& toScreen, const Rect& rect, const Rect& region, Color color) {
    const std::array<Cut, 2> columns{{{rect.min.x, region.min.x}, {rect.Max().x, region.Max().x}}};
    // Texture coordinates run down from the top, places run up, so the lower edge takes the
    // region's largest y.
    const std::array<Cut, 2> rows{{{rect.min.y, region.Max().y}, {rect.Max().y, region.min.y}}};
    AddGrid(paint, toScreen, columns, rows, color, paint.texture == nullptr);
}

void DrawList::AddSprite(Paint paint, const Mat4& toScreen, const Rect& rect, const Sprite& sprite, Color color,
                         float borderScale) {
    paint.texture = sprite.texture.get();
    const Cut left{rect.min.x, sprite.region.min.x};
    const Cut right{rect.Max().x, sprite.region.Max().x};
    const Cut bottom{rect.min.y, sprite.region.Max().y};
    const Cut top{rect.Max().y, sprite.region.min.y};
    if (borderScale <= 0 || sprite.border == Vec4(0)) {
        AddGrid(paint, toScreen, std::array{left, right}, std::array{bottom, top}, color, sprite.isOpaque);
        return;
    }

    // Both axes shrink alike, so that round corners stay round.
    const Vec4& border = sprite.border;
    // The border holds left, top, right and bottom, in that order.
    const Vec2 margins(border.x + border.z, border.y + border.w);
    // Margins of 30 and 30 on a rectangle 40 wide bring a scale of 1 down to 40 / 60, and the
    // second axis then starts from that smaller scale. The absolute size allows for a mirrored
    // rectangle with a negative one.
    for (const int axis : {0, 1}) {
        if (margins[axis] * borderScale > std::abs(rect.size[axis])) {
            borderScale = std::abs(rect.size[axis]) / margins[axis];
        }
    }
    // Both steps carry a sign, so the cuts move inwards from each end even when places or
    // coordinates run backwards. From 0 to 100 with margins of 10, art 50 long, a scale of 1 and
    // uv from 0 to 1, the cuts fall at 0, 10, 90 and 100 with uv 0, 0.2, 0.8 and 1.
    const auto slice = [&](Cut from, Cut to, float fromMargin, float toMargin, float artLength) {
        const float placeStep = std::copysign(borderScale, to.place - from.place);
        const float uvStep = (to.uv - from.uv) / artLength;
        return std::array{from, Cut{from.place + fromMargin * placeStep, from.uv + fromMargin * uvStep},
                          Cut{to.place - toMargin * placeStep, to.uv - toMargin * uvStep}, to};
    };
    AddGrid(paint, toScreen, slice(left, right, border.x, border.z, sprite.size.x),
            slice(bottom, top, border.w, border.y, sprite.size.y), color, sprite.isOpaque);
}

// `leftOut` survives a restart; LeaveOut alone changes it.
void DrawList::Restart(Vec2i newScreenSize, Color newBackground) {
    screenSize = newScreenSize;
    background = newBackground;
    shapes.clear();
    masks.clear();
    triangles.clear();
    timesCovered = 0;
}

// `leftOut` is compared by address, not by contents. `timesCovered` is not compared, as it changes
// nothing on the screen.
bool DrawList::operator==(const DrawList& other) const {
    // Masks are kept only for the shapes that are kept, in their order, so equal shapes and masks show the same.
    return screenSize == other.screenSize && background == other.background && leftOut == other.leftOut &&
           shapes == other.shapes && masks == other.masks && triangles == other.triangles;
}

void DrawList::AddGrid(const Paint& paint, const Mat4& toScreen, std::span<const Cut> columns,
                       std::span<const Cut> rows, Color color, bool isTextureOpaque) {
    const std::uint32_t packed = PackColor(color);
    const auto corner = [&](Cut column, Cut row) {
        // The matrix applied to (column, row, 0, 1), keeping only x and y.
        const Vec2 position = Vec2(toScreen[0]) * column.place + Vec2(toScreen[1]) * row.place + Vec2(toScreen[3]);
        return Vertex{position, {column.uv, row.uv}, packed};
    };
    const std::size_t first = triangles.size();
    for (std::size_t y = 1; y < rows.size(); ++y) {
        for (std::size_t x = 1; x < columns.size(); ++x) {
            // Cuts that coincide, as where a sprite has no margin on one side, would give
            // triangles without area.
            if (columns[x - 1].place == columns[x].place || rows[y - 1].place == rows[y].place) {
                continue;
            }
            const Vertex low = corner(columns[x - 1], rows[y - 1]);
            const Vertex high = corner(columns[x], rows[y]);
            triangles.insert(triangles.end(),
                             {low, corner(columns[x], rows[y - 1]), high, low, high, corner(columns[x - 1], rows[y])});
        }
    }
    CloseShape(paint, first, isTextureOpaque && color.a >= 1 && !paint.isCutOut);
}

void DrawList::CloseShape(const Paint& paint, std::size_t firstVertex, bool isOpaque) {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    Vec2 sum;
    std::uint32_t anyColor = 0;
    std::uint32_t allColors = WHITE;
    for (const Vertex& vertex : std::span(triangles).subspan(firstVertex)) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        // One infinite or NaN coordinate makes the sum not finite, whereas `min` and `max` can
        // pass over a NaN.
        sum += vertex.position;
        anyColor |= vertex.color;
        allColors &= vertex.color;
    }
    const Rect bounds = Rect::Between(min, max);
    const Surface surface = SurfaceOf(paint);
    // Colours are premultiplied, so all-zero bytes add nothing to the picture. Blurring what lies
    // behind shows even without any colour.
    const bool hasEffect = anyColor != 0 || surface.shading == Shading::BlurBehind;
    const Mask& mask = paint.mask ? *paint.mask : UNMASKED;
    const bool isComing = leftOut && paint.texture && std::ranges::find(*leftOut, paint.texture) != leftOut->end();
    if (!hasEffect || isComing || mask.HidesEverything() || bounds.IsEmpty() || !std::isfinite(sum.x + sum.y)) {
        triangles.resize(firstVertex);
        return;
    }
    if (isOpaque && HidesTheScreen(surface, mask, paint.clip, bounds, firstVertex)) {
        // Nothing before it can be seen, so that what moves behind it does not make the frame look changed.
        triangles.erase(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(firstVertex));
        // The new shape's own mask is added further down, after this, so clearing does not lose it
        // and its index starts again from 0.
        shapes.clear();
        masks.clear();
        firstVertex = 0;
        ++timesCovered;
    }
    // The batcher's test of every vertex against the screen and the whole pixels around the bounds, made on the
    // extremes. Their top right is rounded up from a sum that is mostly no smaller than the largest vertex already.
    const Vec2 top = bounds.Max();
    const bool isWhole = !paint.clip && mask.Terms().empty() && (triangles.size() - firstVertex) % 3 == 0 &&
                         glm::all(glm::greaterThanEqual(min, Vec2(0))) &&
                         glm::all(glm::lessThanEqual(max, Vec2(screenSize))) &&
                         ((top.x >= max.x && top.y >= max.y) || glm::all(glm::lessThanEqual(max, glm::ceil(top))));
    std::optional<std::uint32_t> maskIndex;
    if (paint.mask) {
        // The index is read before the push, so it is that of the mask about to be added.
        maskIndex = static_cast<std::uint32_t>(masks.size());
        masks.push_back(*paint.mask);
    }
    shapes.push_back({
        .surface = surface,
        .maskIndex = maskIndex,
        .clip = paint.clip,
        .bounds = bounds,
        .firstVertex = firstVertex,
        .vertexCount = triangles.size() - firstVertex,
        .isOpaque = isOpaque,
        .isTinted = allColors != WHITE,
        .isWhole = isWhole,
    });
}

// Errs towards false, because a wrong true would discard shapes that still show. A blur of what
// lies behind needs those shapes, and a cut-out, a mask or a clip smaller than the screen may
// leave parts of them visible.
bool DrawList::HidesTheScreen(const Surface& surface, const Mask& mask, const std::optional<Rect>& clip,
                              const Rect& bounds, std::size_t firstVertex) const {
    const Rect screen{{}, screenSize};
    const auto covers = [&](const Rect& area) {
        return glm::all(glm::lessThanEqual(area.min, screen.min)) &&
               glm::all(glm::greaterThanEqual(area.Max(), screen.Max()));
    };
    if (surface.shading == Shading::BlurBehind || surface.isCutOut || !mask.Terms().empty() ||
        (clip && !covers(*clip)) || !covers(bounds)) {
        return false;
    }
    // Its triangles do not overlap, so they fill their bounds when their areas add up to that of the bounds. This
    // much short of it leaves no gap of half a pixel.
    const float slack = std::min(bounds.size.x, bounds.size.y) / 4;
    return AreaOnScreen(std::span(triangles).subspan(firstVertex)) > bounds.size.x * bounds.size.y - slack;
}

} // namespace engine
