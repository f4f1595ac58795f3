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
    /// A picture that the device does not yet hold whole is sent over several frames, and left out until then; only
    /// the run's first frame waits for all of its pictures.
    void Draw(GraphicsDevice& device) { Draw(device, false); }
    /// Draws with every picture, sending at once all that the device lacks: for a screenshot, which is taken of
    /// the scene as it stands whether or not frames were drawn before it.
    void DrawWhole(GraphicsDevice& device) { Draw(device, true); }
    /// The device has lost its picture, so the next one is drawn in any case.
    void Invalidate() { shown.Restart({}, {}); }

    std::size_t FramesDrawn() const { return framesDrawn; }
    /// Pictures that the last frame left out, since the device did not hold all of their pixels yet.
    std::size_t PicturesComing() const { return lacking.size(); }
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

    /// The drawable that last hid the whole screen, and the camera that drew it.
    struct Cover {
        const Camera* camera;
        const Drawable* drawable;
    };

    /// What a frame sends the device of pictures that it lacks: about a millisecond's work for a renderer in
    /// software, so that a new level's pictures come in over a few frames of the loading spotlight and stall none.
    static constexpr std::size_t UPLOAD_BYTES_PER_FRAME = std::size_t{3} << 19;

    void Draw(GraphicsDevice& device, bool isWhole);
    void Gather();
    /// Empties the recorded list for this frame's screen and background.
    void Restart();
    /// Records only from the drawable that hid the screen last time, when it still does: nothing drawn before it
    /// would be kept. False, with the list to be recorded afresh, when there is none or it no longer hides it.
    bool RecordFromCover();
    /// Records the passes from the `pass`th on, each camera's in turn and then the overlay's, the first of them from
    /// its `first` drawable on.
    void RecordPasses(std::size_t pass, std::size_t first);
    /// Records a pass from its `first` drawable on.
    void RecordPass(const Camera* camera, std::size_t first);
    /// True when the drawable hid the screen.
    bool RecordOne(const Camera* camera, const Mat4& worldToScreen, Drawable& drawable);
    /// Sends the device some of the pictures of the recorded shapes that it lacks, out of `budget`. True when it
    /// found one more that is not yet whole, which the frame must then be recorded without.
    bool SendPictures(GraphicsDevice& device, std::size_t& budget);
    /// Sends all of them at once, decoding any file still to be decoded.
    void SendAllPictures(GraphicsDevice& device);

    std::vector<const Camera*> cameras;
    std::vector<Entry> drawables;
    DrawList recorded;
    std::optional<Cover> cover;
    /// Only compared with: its textures may be gone.
    DrawList shown;
    Batcher batcher;
    std::vector<const Texture*> lacking;
    std::size_t framesDrawn = 0;
    std::size_t batchCount = 0;
};

Renderer& Rendering();

} // namespace engine
