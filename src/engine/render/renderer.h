#pragma once

#include "engine/render/batcher.h"
#include "engine/render/sorting_layer.h"

namespace engine {

class Camera;
class Drawable;

/// The frame's drawing phase: what each camera sees, and over that the drawables that need no camera.
class Renderer {
public:
    /// The scene as it stands. Valid until the next call of this or of Draw.
    const DrawList& Record();
    /// Shows the scene as it stands, unless that is what the device shows already. A run draws on one device only.
    void Draw(GraphicsDevice& device);
    /// The device has lost its picture, so the next one is drawn in any case.
    void Invalidate() { shown.Restart({}, {}); }

    std::size_t FramesDrawn() const { return framesDrawn; }
    /// Of the last frame that was drawn.
    std::size_t BatchCount() const { return batchCount; }

private:
    struct Entry {
        SortingLayer layer;
        int order;
        std::size_t arrival;
        Drawable* drawable;

        auto operator<=>(const Entry&) const = default;
    };

    void Gather();
    void RecordPass(const Camera* camera);

    std::vector<const Camera*> cameras;
    std::vector<Entry> drawables;
    DrawList recorded;
    /// Only compared with: its textures may be gone.
    DrawList shown;
    Batcher batcher;
    std::size_t framesDrawn = 0;
    std::size_t batchCount = 0;
};

Renderer& Rendering();

} // namespace engine
