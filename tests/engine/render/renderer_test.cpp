/*
 * Checks that a renderer which leaves out what an opaque sprite hides still records the same list
 * as one that starts from nothing. The fixture builds a stack of drawables under one root, and the
 * test records it twice, so that the second recording can make use of the cover found in the
 * first. It then changes one thing and compares again with a fresh renderer. The count of draws on
 * the hidden square proves that the saving really happens.
 */
#include "engine/core/device.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_run.h"

namespace engine {
namespace {

constexpr Vec2i SCREEN{270, 480};

/// Counts the times it is drawn, and draws a small square: in the world, or over everything when an overlay.
class CountedSquare final : public Drawable {
public:
    // An overlay belongs to no camera, so it accepts the pass that comes with a null one and
    // refuses the rest.
    bool IsDrawnBy(const Camera* camera) const override { return isOverlay ? !camera : Drawable::IsDrawnBy(camera); }
    void Draw(DrawList& list, const Mat4& worldToScreen) override {
        ++draws;
        list.AddQuad({}, worldToScreen * Object().LocalToWorld(), {{}, {10, 10}}, {}, Color());
    }
    Bounds WorldBounds() const override { return Bounds::At(Object().Position()); }

    int draws = 0;
    bool isOverlay = false;
};

/// A camera on which a world unit is a pixel, an opaque sprite over the whole screen, something behind it,
/// something in front and an overlay.
class CoveredScreen : public support::TestRun {
protected:
    CoveredScreen() { options.device.screenSize = SCREEN; }

    void OnLaunched() override {
        // An orthographic size of 240 is half the screen's height of 480, which makes a unit a
        // pixel; standing at (135, 240), half the screen each way, the camera puts the world's
        // origin at the screen's corner.
        Make(R"({"position": [135, 240, -10], "components": {"Camera": {"orthographicSize": 240}}})");
        solid = std::make_shared<Sprite>();
        solid->texture = Texture::Create({1, 1});
        solid->texture->SetPixels({}, {1, 1}, std::vector<std::uint8_t>{255, 255, 255, 255});
        // With a side of one world unit and its pivot at zero, the sprite is placed by its lowest
        // corner, which lets Box use a rectangle's `min` as the position.
        solid->size = Vec2(PIXELS_PER_UNIT);
        solid->pivot = {};
        solid->isOpaque = true;
    }
    void TearDown() override {
        // Lets go of the sprite and its texture while the run is still up.
        solid.reset();
        TestRun::TearDown();
    }

    /// Builds the three anew.
    void MakeScene() {
        // The whole scene hangs from this object, so destroying it clears up after a case whatever
        // the case did.
        root = Make(R"({"name": "root"})");
        behind = SceneObject::Create("behind", root)->AddComponent<CountedSquare>();
        behind->Object().SetPosition({20, 20, 0});
        // Fills the screen exactly and sorts above the hidden square; moving or fading it, or
        // widening the window, exposes something.
        cover = Box({{}, SCREEN}, {0, 0, 1, 1}, 1);
        front = Box({{100, 100}, {20, 20}}, {1, 0, 0, 1}, 2);
        overlay = SceneObject::Create("overlay", root)->AddComponent<CountedSquare>();
        overlay->isOverlay = true;
    }
    Ref<SpriteRenderer> Box(Rect rect, Color color, int order) {
        const auto box = Make<SpriteRenderer>(R"({"components": {"SpriteRenderer": {}}})", root);
        box->Object().SetPosition(Vec3(rect.min, 0));
        box->sprite = solid;
        box->size = rect.size;
        box->color = color;
        box->sortingOrder = order;
        return box;
    }

    /// What a renderer that has drawn nothing before records: the whole scene, from the back.
    static DrawList Afresh() { return Renderer().Record(); }

    AssetRef<Sprite> solid;
    Ref<SceneObject> root;
    Ref<CountedSquare> behind;
    Ref<SpriteRenderer> cover;
    Ref<SpriteRenderer> front;
    Ref<CountedSquare> overlay;
};

TEST_F(CoveredScreen, RecordsWhatAWholeRecordingWouldWhateverChangesAboutTheCover) {
    // The changes reach the scene through the fixture's members when they are called, so they act
    // on the objects that MakeScene has just built and not on those of an earlier case.
    const std::vector<std::pair<std::string_view, std::function<void()>>> cases = {
        {"what is behind moves",
         [&] {
             behind->Object().SetPosition({40, 40, 0});
         }},
        {"what is in front moves",
         [&] {
             front->Object().SetPosition({50, 50, 0});
         }},
        {"the overlay moves",
         [&] {
             overlay->Object().SetPosition({60, 60, 0});
         }},
        {"the cover moves aside by a pixel",
         [&] {
             // One pixel is enough to uncover a column at the screen's edge, so the cover no
             // longer hides everything.
             cover->Object().SetPosition({1, 0, 0});
         }},
        {"the cover turns translucent", [&] { cover->color.a = 0.5f; }},
        {"the cover is disabled", [&] { cover->SetEnabled(false); }},
        {"the cover's object is deactivated", [&] { cover->Object().SetActive(false); }},
        {"the cover goes to a layer that the camera does not draw", [&] { cover->Object().layer = 3; }},
        {"the cover is destroyed", [&] { cover->Object().DestroyNow(); }},
        {"what was behind comes in front", [&] { behind->sortingOrder = 3; }},
        {"the window grows", [&] { Device().screenSize = SCREEN + Vec2i(10, 0); }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        MakeScene();
        // The first recording has no earlier one to learn from; it is made for what it leaves
        // behind.
        Rendering().Record();
        // From now on the cover is recorded first, and nothing under it.
        const int drawsBefore = behind->draws;
        EXPECT_EQ(Rendering().Record(), Afresh());
        EXPECT_EQ(behind->draws, drawsBefore + 1) << "drawn by the fresh renderer only";

        apply();
        EXPECT_EQ(Rendering().Record(), Afresh());
        // A second comparison catches a renderer that recovers in the frame of the change but
        // carries something stale into the next.
        EXPECT_EQ(Rendering().Record(), Afresh()) << "in the frame after";

        // Undoes the case that widens the window, since the device outlives the scene.
        Device().screenSize = SCREEN;
        root->DestroyNow();
    }
}

} // namespace
} // namespace engine
