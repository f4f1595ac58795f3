/*
 * Builds the reference frame from engine objects in an offscreen window and reports what its
 * frames cost. BuildScene cuts all its sprites from one texture, and the moving ones carry an
 * Orbiter that repositions them as frames are ticked. MeasureReferenceScene makes the window, the
 * device and the run in that order, because each is handed the one before; as locals they go in
 * reverse, so the engine ends while its device still exists.
 */
#include "bench/children.h"
#include "bench/finishing_device.h"
#include "bench/reference_frame.h"
#include "bench/report.h"
#include "bench/scratch_run.h"
#include "engine/assets/asset_store.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "platform/window.h"

namespace bench {
namespace {

using namespace engine;
using namespace reference;

/// Moves a sprite round its ellipse, as the bare loop moves its quads.
class Orbiter final : public Component {
public:
    static void Describe(Fields<Orbiter>&) {}

    int index = 0;

private:
    // Sums the frame deltas itself, so the path depends on the time ticked and not on the wall
    // clock. SpriteCentre gives a centre in pixels, whereas the object sits at the sprite's
    // corner, so half a side comes off before the change to units.
    void OnUpdate() override {
        seconds += Time().Delta();
        const auto [x, y] = SpriteCentre(index, seconds);
        Object().SetPosition(Vec3(x - SPRITE_SIDE / 2, y - SPRITE_SIDE / 2, 0) / PIXELS_PER_UNIT);
    }

    double seconds = 0;
};

AssetRef<Sprite> SpriteOf(const AssetRef<Texture>& texture, const Box& region) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // The region comes in texture pixels and the sprite wants fractions of the texture.
    sprite->region =
        Rect{Vec2(region.x, region.y) / float(TEXTURE_SIDE), Vec2(region.width, region.height) / float(TEXTURE_SIDE)};
    // A zero pivot lets Place and Orbiter use the corner of a box as the object's position.
    sprite->pivot = {};
    return sprite;
}

// An `orbiter` below zero leaves the sprite still; from zero up it is the index that selects the
// sprite's path. The counter gives each call a template path of its own.
void Place(const AssetRef<Sprite>& sprite, const Box& box, int orbiter = -1) {
    static int made = 0;
    const std::string path = fmt::format("bench/sprite{}", ++made);
    Assets().Define(path, R"({"components": {"SpriteRenderer": {}}})");
    const Ref<SceneObject> object = Instantiate(LoadTemplate(path));
    object->SetPosition(Vec3(box.x, box.y, 0) / PIXELS_PER_UNIT);
    const Ref<SpriteRenderer> renderer = object->Get<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = Vec2(box.width, box.height) / PIXELS_PER_UNIT;
    if (orbiter >= 0) {
        object->AddComponent<Orbiter>([&](Orbiter& added) { added.index = orbiter; });
    }
}

void BuildScene() {
    // The camera stands at the middle of the screen and its size is half the screen's height in
    // units, so that world coordinates times PIXELS_PER_UNIT are screen pixels counted from a
    // corner. Doubled braces are fmt's way to write one brace.
    Assets().Define("bench/camera",
                    fmt::format(R"({{"position": [{}, {}, -10], "components": {{"Camera": {{
        "orthographicSize": {}}}}}}})",
                                SCREEN_WIDTH / 2.0f / PIXELS_PER_UNIT, SCREEN_HEIGHT / 2.0f / PIXELS_PER_UNIT,
                                SCREEN_HEIGHT / 2.0f / PIXELS_PER_UNIT));
    Instantiate(LoadTemplate("bench/camera"));

    const AssetRef<Texture> texture = Texture::Create(Vec2i(TEXTURE_SIDE));
    texture->SetPixels({}, Vec2i(TEXTURE_SIDE), TexturePixels());
    Place(SpriteOf(texture, BACKDROP_REGION), BACKDROP);
    const AssetRef<Sprite> panel = SpriteOf(texture, PANEL_REGION);
    for (const Box& box : PANELS) {
        Place(panel, box);
    }
    const AssetRef<Sprite> sprite = SpriteOf(texture, SPRITE_REGION);
    for (int index = 0; index < MOVING_COUNT; ++index) {
        // The zero position is only a start, as Orbiter sets the real one when it updates.
        Place(sprite, {0, 0, SPRITE_SIDE, SPRITE_SIDE}, index);
    }
}

} // namespace

void MeasureReferenceScene(const ChildOptions& options) {
    platform::Window window(platform::Window::Kind::Offscreen, "", {SCREEN_WIDTH, SCREEN_HEIGHT});
    FinishingDevice device(window.Graphics());
    const ScratchRun run(&device);
    BuildScene();

    // One frame goes by before anything is counted, which keeps first-frame work out of the
    // median. The count is read after it, so "drawn" covers the timed frames alone: with 100 of
    // them, 100 means that each tick drew.
    App().Tick(FRAME_SECONDS);
    const std::size_t drawnBefore = Rendering().FramesDrawn();
    Report("frame", run.TimeFrames(options.frames));
    Report("drawn", Rendering().FramesDrawn() - drawnBefore);
    Report("batches", Rendering().BatchCount());
}

} // namespace bench
