/*
 * Checks how a canvas fits itself to the screen, which object it finds under a touch and which
 * shapes its tree is drawn as. The scenes are built from JSON, most of them below the canvas that
 * CanvasRun makes. Sizes and positions in the JSON are canvas units, while recorded bounds and
 * touch points are pixels; on the 540 by 960 screen that At() reckons with, two units make one
 * pixel. Tests that rely on the layout let a frame pass with Step() between the change and the
 * check.
 */
#include "canvas_run.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"

namespace {

using namespace engine;
using namespace support;
using CanvasTest = CanvasRun;

// A miss gives an empty string, and so would a hit on an object without a name. Whatever can be
// hit in a test therefore needs a name.
std::string NameAt(Vec2 point) {
    const Ref<SceneObject> hit = Pointers().HitTest(point);
    return hit ? hit->name : "";
}

TEST_F(CanvasTest, FillsTheScreenFromTheStartAndFollowsItAndItsCamera) {
    EXPECT_THAT(canvas->Size(), IsNear(1080, 1920));
    const auto camera = Make<Camera>(R"({"position": [3, 4, -10], "components": {"Camera": {"orthographicSize": 5}}})");
    const auto corner = Make(R"({"anchor": [1, 1], "position": [-100, -100]})", canvas);

    // The fit takes the smaller ratio of the screen to 1080 by 1920, so the canvas has at least
    // that many units each way. For 1536 by 2048 the ratios are 1.42 and 1.07; the second wins,
    // and 1536 pixels become 1440 units.
    const struct {
        Vec2i screen;
        Vec2 size;
    } cases[] = {{{1080, 2340}, {1080, 2340}}, {{1536, 2048}, {1440, 1920}}, {{1920, 960}, {3840, 1920}}};
    for (const Ref<Camera>& worldCamera : {Ref<Camera>(), camera}) {
        canvas->Get<Canvas>()->worldCamera = worldCamera;
        for (const auto& [screen, size] : cases) {
            Device().screenSize = screen;
            Step();
            // The corner lies 100 units in from the top right, and a unit is screen / size pixels.
            // For 1536 by 2048 that puts it at about (1429.3, 1941.3).
            const Vec2 expected = Vec2(screen) * (1.0f - 100.0f / size);
            EXPECT_THAT(canvas->Size(), IsNear(size.x, size.y));
            EXPECT_THAT(ScreenPointOf(corner), IsNear(expected.x, expected.y));
        }
    }
    // The last round of the loop left the camera set, so the canvas is now centred on the camera's
    // place.
    EXPECT_THAT(canvas->Position(), IsNear(3, 4));
}

// The layout passes over a canvas whose fit would change nothing; whatever its fit reads must bring it back.
TEST_F(CanvasTest, RefitsAfterAnythingThatItsFitReadsHasChanged) {
    const auto camera = Make<Camera>(R"({"position": [3, 4, -10], "components": {"Camera": {"orthographicSize": 5}}})");
    // The canvas gets a scaled parent, so that its fit depends on more than the camera and the
    // canvas itself.
    const auto holder = Make(R"({"name": "Holder", "scale": [2, 2, 1]})");
    const auto inner = Make<Canvas>(R"({"name": "Inner", "components": {"Canvas": {}}})", holder);
    inner->worldCamera = camera;
    const auto ui = Make(R"({"name": "Corner", "anchor": [1, 1], "position": [-100, -100]})", &inner->Object());

    // The changes add up: each starts from the state that the one before it left. Taking the
    // camera away has to stay last, since the changes to the camera matter only while the canvas
    // uses it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the screen",
         [] {
             Device().screenSize = {1536, 2048};
         }},
        {"the reference size",
         [&] {
             inner->referenceSize = {800, 1200};
         }},
        {"the camera's view", [&] { camera->orthographicSize = 7; }},
        {"the camera's place",
         [&] {
             camera->Object().SetPosition({-5, 1, -10});
         }},
        {"the camera's turn",
         [&] {
             camera->Object().SetLocalEulerAngles({0, 0, 30});
         }},
        {"the parent's scale", [&] { holder->SetLocalScale(3); }},
        {"the parent's place",
         [&] {
             holder->SetPosition({1, 2, 3});
         }},
        {"the canvas's own place",
         [&] {
             inner->Object().SetPosition({9, 9, 9});
         }},
        {"the canvas's own scale", [&] { inner->Object().SetLocalScale(0.5f); }},
        {"the camera, taken away", [&] { inner->worldCamera = {}; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // Made between the change and the layout, as drawing would.
        inner->Object().LocalToWorld();
        Step();
        const Vec2 size = inner->Object().Size();
        const Mat4 placed = inner->Object().LocalToWorld();
        const Vec3 corner = ui->Position();
        // Fitting by hand is the yardstick. Had the layout passed over a canvas that needed a new
        // fit, this call would move or resize it and the exact comparisons below would fail.
        inner->FitToScreen();
        EXPECT_EQ(inner->Object().Size(), size);
        EXPECT_EQ(inner->Object().LocalToWorld(), placed);
        EXPECT_EQ(ui->Position(), corner);
    }
}

TEST_F(CanvasTest, HitTestFindsTheFrontmostGraphicThatTakesInput) {
    // Ghost, Flat, Off and Picture all lie over the middle of Back, and each has its own reason to
    // be passed over: a group that lets touches through, a scale of zero, being inactive, and an
    // image that takes no input.
    Make(R"({"name": "Back", "size": [1000, 1000], "components": {"Image": {"takesInput": true}}, "children": [
        {"name": "Raised", "position": [300, 300], "size": [50, 50],
         "components": {"Canvas": {"sortingOrder": 1}, "Image": {"takesInput": true}}},
        {"name": "Later", "position": [300, 300], "size": [200, 200], "components": {"Image": {"takesInput": true}}},
        {"name": "Turned", "position": [-300, 300], "size": [200, 20], "rotation": 90,
         "components": {"Image": {"takesInput": true}}},
        {"size": [100, 100], "position": [0, -300], "components": {"Clip": {}}, "children": [
            {"name": "Clipped", "size": [300, 300], "components": {"Image": {"takesInput": true}}}]},
        {"components": {"CanvasGroup": {"blocksTouches": false}}, "children": [
            {"name": "Ghost", "size": [100, 100], "components": {"Image": {"takesInput": true}}}]},
        {"name": "Flat", "size": [100, 100], "scale": 0, "components": {"Image": {"takesInput": true}}},
        {"name": "Off", "active": false, "size": [100, 100], "components": {"Image": {"takesInput": true}}},
        {"name": "Picture", "size": [2000, 2000], "components": {"Image": {}}}
    ]})",
         canvas);
    // Made later and sorted higher, but a canvas without a camera lies over every camera.
    Make(R"({"components": {"Camera": {}}, "children": [{"name": "InWorld", "components": {
        "Canvas": {"worldCamera": "@Eye", "sortingOrder": 9}, "Image": {"takesInput": true}}}], "name": "Eye"})");

    // Raised comes before Later in the tree but sorts above it; it ends at x = 325, so 380 belongs
    // to Later. Turned stands upright, reaching 100 units up but only 10 sideways. The clip ends
    // at y = -350, between the two points tried, though Clipped itself goes on to -450. The last
    // three points are plain pixels: opposite corners of the screen still count as inside it, and
    // x = 600 is past its width of 540.
    const std::pair<Vec2, const char*> cases[] = {
        {At(0, 0), "Back"},      {At(300, 300), "Raised"}, {At(380, 300), "Later"}, {At(-300, 380), "Turned"},
        {At(-380, 300), "Back"}, {At(0, -340), "Clipped"}, {At(0, -360), "Back"},   {At(0, 600), "InWorld"},
        {{0, 0}, "InWorld"},     {{540, 960}, "InWorld"},  {{600, 10}, ""},
    };
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
    }
}

TEST_F(CanvasTest, DrawsItsTreeInOrderWithGroupsClipsAndOtherDrawables) {
    Make(R"({"components": {"Camera": {}}})");
    Make(R"({"size": [200, 200], "components": {"CanvasGroup": {"alpha": 0.5}, "Clip": {}}, "children": [
        {"size": [20, 20], "components": {"Canvas": {"sortingOrder": 1}, "Image": {}}},
        {"size": [40, 40], "components": {"Image": {}}},
        {"components": {"MeshRenderer": {"sortingOrder": 5, "mesh": {"type": "Mesh", "name": "wedge",
            "vertices": [[0, 0, 0], [60, 0, 0], [0, 60, 0]], "triangles": [0, 1, 2]}}}},
        {"size": [160, 80], "components": {"Image": {"fillAmount": 0.5}}}
    ]})",
         canvas);
    Step();

    const DrawList& list = Rendering().Record();
    std::vector<float> widths;
    for (const DrawList::Shape& shape : list.Shapes()) {
        widths.push_back(shape.bounds.size.x);
    }
    // The images of 40 units and of half of 160, and the mesh of 60 between them, keep their tree
    // order as 20, 30 and 40 pixels; the mesh's sorting order of 5 does not lift it out. The
    // nested canvas is first in the tree, but its own sorting order puts its 10 pixels last.
    ASSERT_THAT(widths, testing::ElementsAre(20, 30, 40, 10));
    // Although it is sorted apart from its siblings, the nested canvas keeps the clip and the half
    // alpha of the object that it lies in.
    EXPECT_EQ(list.Shapes().back().clip, Rect::Between(At(-100, -100), At(100, 100)));
    EXPECT_EQ(list.TrianglesOf(list.Shapes().back())[0].color, PackColor({1, 1, 1, 0.5f}));
}

TEST_F(CanvasTest, ABoxAndItsHoleTogetherCoverTheBoxOnce) {
    // The hole's own image is disabled and adds no shape, yet its rectangle still decides what is
    // cut out.
    const auto box = Make(R"({"anchor": [0, 0, 1, 1], "components": {"Image": {"hole": "@Hole"}}, "children": [
        {"name": "Hole", "position": [100, 0], "size": [400, 400],
         "components": {"Image": {"enabled": false, "sprite": "art/brand/spotlight"}}}]})",
                          canvas);
    // At scale 3 the hole is 600 pixels wide around x = 270 + 50 = 320, from 20 to 620. The box
    // ends at 540, which leaves 520 by 600.
    for (const auto& [scale, holeArea] : {std::pair(0.0f, 0), {1, 200 * 200}, {3, 520 * 600}, {40, 540 * 960}}) {
        box->Find("Hole")->SetLocalScale(scale);
        float solid = 0;
        float cutOut = 0;
        for (const DrawList::Shape& shape : Rendering().Record().Shapes()) {
            (shape.surface.isCutOut ? cutOut : solid) += shape.bounds.size.x * shape.bounds.size.y;
        }
        EXPECT_NEAR(cutOut, holeArea, 1) << scale;
        // A smaller sum would mean a gap between the two parts, a larger one an overlap that is
        // drawn twice.
        EXPECT_NEAR(solid + cutOut, 540 * 960, 1) << scale;
    }
}

} // namespace
