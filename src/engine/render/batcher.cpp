#include "engine/render/batcher.h"

#include "engine/render/clipping.h"

namespace engine {
namespace {

/// A smaller part of the screen does not repay a draw call of its own.
constexpr float LEAST_OPAQUE_SHARE = 1.0f / 16;
/// Each one can split what lies behind it in four.
constexpr std::size_t MAX_COVERS = 4;

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y;
}

/// The part of the texture's area that falls on one pixel, over the whole of some triangles.
float TexturePerPixelOf(std::span<const Vertex> triangles) {
    float doubledOnScreen = 0;
    float doubledInTexture = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        doubledOnScreen += DoubledArea(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position);
        doubledInTexture += DoubledArea(triangles[i].uv, triangles[i + 1].uv, triangles[i + 2].uv);
    }
    return doubledInTexture / 2 / std::max(doubledOnScreen / 2, 1.0f);
}

Rect TextureRegionOf(std::span<const Vertex> triangles) {
    Bounds bounds = Bounds::At(Vec3(triangles.front().uv, 0));
    for (const Vertex& vertex : triangles) {
        bounds.Include(Vec3(vertex.uv, 0));
    }
    return Rect::Between(bounds.min, bounds.max);
}

/// Takes `next`, which follows it in the frame, into `batch` if one draw call can serve both.
bool Merge(Batch& batch, const Batch& next) {
    const bool isSameMask = batch.mask && next.mask ? *batch.mask == *next.mask : batch.mask == next.mask;
    const bool isSamePicture = batch.surface.shading != Shading::Blur || batch.blurArea == next.blurArea;
    // Glyphs that the frame adds to a texture change its revision between shapes, but every batch is drawn after
    // the whole frame was recorded, from the texture as it is then. Only a blur keeps what it made of a revision.
    Surface nextSurface = next.surface;
    if (batch.surface.shading != Shading::Blur && nextSurface.texture == batch.surface.texture) {
        nextSurface.textureRevision = batch.surface.textureRevision;
    }
    if (batch.surface != nextSurface || batch.isOpaque != next.isOpaque || !isSameMask || !isSamePicture) {
        return false;
    }
    batch.surface.textureRevision = next.surface.textureRevision;
    if (batch.surface.shading == Shading::BlurBehind) {
        batch.blurArea = Rect::Between(glm::min(batch.blurArea.min, next.blurArea.min),
                                       glm::max(batch.blurArea.Max(), next.blurArea.Max()));
    }
    batch.isTinted |= next.isTinted;
    batch.texturePerPixel = std::max(batch.texturePerPixel, next.texturePerPixel);
    batch.vertexCount += next.vertexCount;
    return true;
}

} // namespace

const Frame& Batcher::Build(const DrawList& drawList) {
    list = &drawList;
    screen = {{}, list->ScreenSize()};
    frame.size = list->ScreenSize();
    frame.background = list->Background();
    frame.vertices.clear();
    frame.batches.clear();

    FindCovers();
    for (std::span<const Shape> rest = list->Shapes(); !rest.empty();) {
        const auto other = std::ranges::find_if(
            rest, [&](const Shape& shape) { return list->MaskOf(shape) != list->MaskOf(rest[0]); });
        AddSameMasked({rest.begin(), other});
        rest = {other, rest.end()};
    }
    return frame;
}

void Batcher::FindCovers() {
    covers.clear();
    lastBlur = nullptr;
    for (const Shape& shape : list->Shapes()) {
        if (shape.surface.shading == Shading::BlurBehind) {
            lastBlur = &shape;
        } else if (covers.size() < MAX_COVERS && IsWorthDrawingOpaque(shape)) {
            // Only an upright shape fills its bounds; this much short of them leaves no gap of half a pixel.
            const float slack = std::min(shape.bounds.size.x, shape.bounds.size.y) / 4;
            if (AreaOnScreen(list->TrianglesOf(shape)) > AreaOf(shape.bounds) - slack) {
                covers.push_back({&shape, CoreOf(shape).Intersection(PixelsWithin(shape.bounds))});
            }
        }
    }
}

bool Batcher::IsWorthDrawingOpaque(const Shape& shape) const {
    return shape.isOpaque && AreaOf(CoreOf(shape)) >= AreaOf(screen) * LEAST_OPAQUE_SHARE;
}

Rect Batcher::HullOf(const Shape& shape) const {
    Rect area = screen.Intersection(PixelsAround(shape.bounds));
    if (shape.clip) {
        area = area.Intersection(Rect::Between(glm::round(shape.clip->min), glm::round(shape.clip->Max())));
    }
    return list->MaskOf(shape).Hull(area);
}

Rect Batcher::CoreOf(const Shape& shape) const {
    // Drawn in two parts, a blur of what is behind would blur its own first part.
    const Mask& mask = list->MaskOf(shape);
    const bool isIndivisible = shape.surface.shading == Shading::BlurBehind && !mask.Terms().empty();
    return isIndivisible ? Rect() : mask.Core(HullOf(shape));
}

void Batcher::AddSameMasked(std::span<const Shape> shapes) {
    if (list->MaskOf(shapes.front()).Terms().empty()) {
        while (!shapes.empty()) {
            if (!GoesOverWhole(shapes.front())) {
                Add(shapes.front(), CoreOf(shapes.front()), nullptr);
                shapes = shapes.subspan(1);
                continue;
            }
            std::size_t count = 1;
            while (count < shapes.size() && GoesOverWhole(shapes[count]) &&
                   shapes[count].firstVertex == shapes[count - 1].firstVertex + shapes[count - 1].vertexCount) {
                ++count;
            }
            AddWhole(shapes.first(count));
            shapes = shapes.subspan(count);
        }
        return;
    }
    // Under one mask no core overlaps a rim, so the two kinds of piece may come in any order between them as long
    // as the cores keep their order and the rims theirs. A core worth drawing opaque goes without the mask, and its
    // rim waits to share a batch with the next. Any other core gains nothing from going without the mask, which
    // lets all of it through: it goes with its own rim, after the rims that wait, so that neighbours with the same
    // surface make one batch. A blur needs all that came before it, and is all rim.
    const Shape* firstWaiting = shapes.data();
    const auto addRimsBefore = [&](const Shape* end) {
        for (; firstWaiting < end; ++firstWaiting) {
            for (const Rect& rim : Subtract(HullOf(*firstWaiting), CoreOf(*firstWaiting))) {
                Add(*firstWaiting, rim, &list->MaskOf(*firstWaiting));
            }
        }
    };
    for (const Shape& shape : shapes) {
        if (IsWorthDrawingOpaque(shape)) {
            Add(shape, CoreOf(shape), nullptr);
        } else {
            addRimsBefore(&shape);
            Add(shape, CoreOf(shape), &list->MaskOf(shape));
            addRimsBefore(&shape + 1);
        }
    }
    addRimsBefore(shapes.data() + shapes.size());
}

void Batcher::Add(const Shape& shape, const Rect& area, const Mask* mask) {
    const std::size_t firstVertex = frame.vertices.size();
    AppendUncovered(shape, area, covers);
    if (frame.vertices.size() > firstVertex) {
        AddBatch(shape, area, mask, firstVertex, frame.vertices.size() - firstVertex);
    }
}

bool Batcher::GoesOverWhole(const Shape& shape) const {
    // Such a shape would come through the general way unchanged, at the cost of measuring it again.
    const bool isCovered = !covers.empty() && &shape < covers.back().shape;
    return shape.isWhole && !isCovered && shape.surface.shading != Shading::BlurBehind;
}

void Batcher::AddWhole(std::span<const Shape> shapes) {
    std::size_t firstVertex = frame.vertices.size();
    const std::size_t listFirst = shapes.front().firstVertex;
    const std::span<const Vertex> triangles =
        list->Triangles().subspan(listFirst, shapes.back().firstVertex + shapes.back().vertexCount - listFirst);
    frame.vertices.insert(frame.vertices.end(), triangles.begin(), triangles.end());
    for (const Shape& shape : shapes) {
        // The area counts only for a blur of what is behind, which does not come this way.
        AddBatch(shape, {}, nullptr, firstVertex, shape.vertexCount);
        firstVertex += shape.vertexCount;
    }
}

void Batcher::AddBatch(const Shape& shape, const Rect& area, const Mask* mask, std::size_t firstVertex,
                       std::size_t vertexCount) {
    const std::span<const Vertex> whole = list->TrianglesOf(shape);
    if (Batch* const last = frame.batches.empty() ? nullptr : &frame.batches.back();
        last && !mask && !last->mask && !last->isOpaque && !shape.isOpaque && shape.surface.shading == Shading::Plain &&
        last->surface == shape.surface) {
        // A plain, blended piece of the last batch's own surface: what merging a batch of its own would come to,
        // without making one.
        last->isTinted |= shape.isTinted;
        last->texturePerPixel = std::max(last->texturePerPixel, TexturePerPixelOf(whole));
        last->vertexCount += vertexCount;
        return;
    }
    Batch batch{
        .surface = shape.surface,
        .mask = mask,
        .isOpaque = !mask && shape.surface.shading != Shading::BlurBehind && IsWorthDrawingOpaque(shape),
        .isTinted = shape.isTinted,
        .texturePerPixel = TexturePerPixelOf(whole),
        .firstVertex = firstVertex,
        .vertexCount = vertexCount,
    };
    if (shape.surface.shading != Shading::Plain) {
        batch.blurArea = shape.surface.shading == Shading::Blur ? TextureRegionOf(whole) : area;
    }
    if (frame.batches.empty() || !Merge(frame.batches.back(), batch)) {
        frame.batches.push_back(batch);
    }
}

void Batcher::AppendUncovered(const Shape& shape, const Rect& area, std::span<const Cover> inFront) {
    if (area.IsEmpty()) {
        return;
    }
    for (const Cover& cover : inFront) {
        inFront = inFront.subspan(1);
        const bool isSeenByBlur = lastBlur && &shape < lastBlur && lastBlur < cover.shape;
        if (&shape < cover.shape && !isSeenByBlur && !area.Intersection(cover.area).IsEmpty()) {
            for (const Rect& piece : Subtract(area, cover.area)) {
                AppendUncovered(shape, piece, inFront);
            }
            return;
        }
    }
    // Most shapes lie wholly inside their area, and so go over as they are.
    const std::span<const Vertex> triangles = list->TrianglesOf(shape);
    if (triangles.size() % 3 == 0 &&
        std::ranges::all_of(triangles, [&](const Vertex& vertex) { return area.Contains(vertex.position); })) {
        frame.vertices.insert(frame.vertices.end(), triangles.begin(), triangles.end());
        return;
    }
    for (auto rest = triangles; rest.size() >= 3; rest = rest.subspan(3)) {
        AppendClipped(frame.vertices, rest.first<3>(), area);
    }
}

} // namespace engine
