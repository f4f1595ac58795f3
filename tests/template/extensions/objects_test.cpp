/*
 * Exercises the helpers for rectangles, scroll views, cameras, hierarchies, bounds, meshes,
 * physics and scenes on small objects built from JSON. Positions and sizes are chosen so that the
 * expected numbers can be worked out by hand. MakeWedge supplies a renderer with known bounds to
 * several tests. The camera, pointer and scene tests also rely on state shared by the whole run,
 * such as the pointer threshold, which keeps its value between steps of a test.
 */
#include "engine/assets/asset_store.h"
#include "support/test_run.h"
#include "template/extensions/adapting_drag_threshold.h"
#include "template/extensions/keep_across_scenes.h"
#include "template/extensions/physics_extensions.h"
#include "template/extensions/rect_extensions.h"
#include "template/extensions/renderer_extensions.h"
#include "template/extensions/scene_object_extensions.h"

namespace KivoGames {
namespace {

using namespace engine;

// Works for two and three dimensions alike, since the distance is taken between whatever two
// vectors are compared.
MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 1e-3f;
}

class Objects : public support::TestRun {
protected:
    /// A mesh from (0, 0) to (2, 1).
    Ref<MeshRenderer> MakeWedge(Vec3 position, Ref<SceneObject> parent = {}) {
        const auto wedge = Make<MeshRenderer>(R"({"components": {"MeshRenderer": {"mesh": {"type": "Mesh",
            "name": "wedge", "vertices": [[0, 0, 0], [2, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]}}}})",
                                              parent);
        // The position is local, so under a scaled or moved parent the wedge's world bounds change
        // with it.
        wedge->Object().SetLocalPosition(position);
        return wedge;
    }
};

TEST_F(Objects, RectanglesCollideAroundTheirCentres) {
    const Rect square{{0, 0}, {4, 4}};
    // The position is the centre: the square spans -2 to 2 and the other spans -4 to -2 in x.
    // Sharing only the edge at -2 already counts as a collision.
    EXPECT_TRUE(RectExtensions::CollidesWith(square, {{-3, 0}, {2, 2}}));
    // In y the other rectangle begins at 2.5, above the square's edge at 2.
    EXPECT_FALSE(RectExtensions::CollidesWith(square, {{0, 3.5f}, {2, 2}}));
}

TEST_F(Objects, AScrollViewCentresItsTargetAsFarAsItCan) {
    const auto view = Make<ScrollView>(R"({"size": [100, 200], "scale": 2,
        "components": {"ScrollView": {"content": "@List"}},
        "children": [{"name": "List", "size": [100, 1000], "children": [
            {"name": "Middle", "position": [0, 200], "size": [50, 50]}, {"name": "Last", "position": [0, -480]}]}]})");
    ScrollViewExtensions::ScrollToCenter(*view, view->content->Find("Middle"));
    EXPECT_THAT(view->content->Find("Middle")->Position(), IsAt(view->Object().Position()));
    // The content can travel 1000 - 200 = 800. The target lies 200 above the middle, so the
    // position is 0.5 + 200 / 800.
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.75f);
    // Centring this one would need 0.5 - 480 / 800 = -0.1, which is held at the lower end, 0.
    EXPECT_EQ(ScrollViewExtensions::GetScrollToCenter(*view, view->content->Find("Last")).y, 0);
}

TEST_F(Objects, CamerasSeeWhatIsInFrontOfThemAndInView) {
    const auto camera = Make<Camera>(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    EXPECT_TRUE(CameraExtensions::CanSee(camera, Vec3(5, 9, 0)));
    EXPECT_FALSE(CameraExtensions::CanSee(camera, Vec3(6, 0, 0)));
    // This point is in line with the view but behind the camera, which stands at z = -10.
    EXPECT_FALSE(CameraExtensions::CanSee(camera, Vec3(0, 0, -11)));
    EXPECT_FALSE(CameraExtensions::CanSee({}, Vec3(0)));
    EXPECT_FALSE(CameraExtensions::CanSee(camera, Ref<SceneObject>()));
    // The wedge is 2 wide, so it reaches from -7 to -5 and touches the view although its origin is
    // outside. One unit further left it ends at -6 and is out of view.
    EXPECT_TRUE(RendererExtensions::IsVisibleFrom(*MakeWedge({-7, 0, 0}), *camera));
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(*MakeWedge({-8, 0, 0}), *camera));

    const auto canvas = Make<Canvas>(R"({"components": {"Canvas": {}}})");
    Step();
    EXPECT_THAT(ComponentExtensions::WorldToRootCanvas(*canvas, {2.7f, -4.8f, 0}), IsAt(Vec2(270, -480)));
}

TEST_F(Objects, AParentMovesToItsChildrenAndTheyStay) {
    const auto parent = Make(R"({"name": "Flock", "rotation": 90, "scale": 2,
        "children": [{"name": "Ewe", "position": [1, 0]}, {"active": false, "position": [3, 2]}]})");
    // Turned by 90 degrees and doubled, the children lie at (0, 2) and (-4, 6) in the world. Their
    // mean is (-2, 4), so the inactive child counts too.
    TransformExtensions::CenterOnChildren(*parent);
    EXPECT_THAT(parent->Position(), IsAt(Vec3(-2, 4, 0)));
    EXPECT_THAT(parent->Child(0).Position(), IsAt(Vec3(0, 2, 0)));
    // An object without children has no centre to go to and stays where it is.
    TransformExtensions::CenterOnChildren(parent->Child(0));
    EXPECT_THAT(parent->Child(0).Position(), IsAt(Vec3(0, 2, 0)));

    TransformExtensions::SetLayer(*parent, 5);
    EXPECT_EQ(parent->Child(1).layer, 5);
    EXPECT_EQ(TransformExtensions::GetLongName(parent->Find("Ewe")), "/Flock/Ewe");
}

TEST_F(Objects, BoundsCoverTheRenderersAndScaleToFit) {
    using namespace SceneObjectExtensions;
    const auto group = Make("{}");
    // With no renderer there is no size to divide by, so the scale is left alone.
    ScaleToBounds(*group, {Vec3(0), Vec3(1)});
    EXPECT_EQ(group->LocalScale(), Vec3(1));

    const auto shown = MakeWedge({1, 1, 0}, group);
    MakeWedge({5, 5, 0}, group)->SetEnabled(false);
    MakeWedge({9, 9, 0}, group)->Object().SetActive(false);
    // The visible bounds leave out the disabled wedge, which GetBounds includes. The wedge on an
    // inactive object is in neither.
    EXPECT_THAT(GetVisibleBounds(*group), testing::FieldsAre(Vec3(1, 1, 0), Vec3(3, 2, 0)));
    EXPECT_THAT(GetBounds(*group), testing::FieldsAre(Vec3(1, 1, 0), Vec3(7, 6, 0)));
    EXPECT_THAT(TransformExtensions::GetObjectsWithinProximity<MeshRenderer>(*group, 2), testing::ElementsAre(shown));

    // The visible part is 2 by 1, which would allow factors of 3 and 6. The smaller one is applied
    // to every axis so that the shape fits without distortion.
    ScaleToBounds(*group, {Vec3(0), Vec3(6, 6, 0)});
    EXPECT_EQ(group->LocalScale(), Vec3(3));
}

TEST_F(Objects, PaintingAMeshLeavesItsOtherUsersAlone) {
    const auto painted = MakeWedge({});
    const auto other = SceneObjectExtensions::CopyComponent(*Make("{}"), *painted);
    // Both renderers must share one mesh at first, or the check below would show nothing.
    ASSERT_EQ(other->mesh, painted->mesh);
    MeshExtensions::ChangeMeshColor(*painted, 0xFF0000FFu);
    EXPECT_EQ(painted->mesh->colors, std::vector(3, Color{1, 0, 0}));
    EXPECT_EQ(MeshExtensions::GetMeshColor(*other), Color{});
}

TEST_F(Objects, AnExplosionFadesWithDistanceButItsLiftDoesNot) {
    // Within the radius of 4 the push falls off linearly: 100 * (1 - 1 / 4) = 75. At distance 9 it
    // is zero and does not turn into a pull. At distance 0 there is no direction, so only the lift
    // remains.
    for (const auto& [distance, force] : {std::pair{1.0f, Vec2(75, 50)}, {9.0f, Vec2(0, 50)}, {0.0f, Vec2(0, 50)}}) {
        const auto body = SceneObjectExtensions::GetOrAddComponent<Body>(*Make("{}"));
        PhysicsBodyExtensions::AddExplosionForce(*body, 100, {-distance, 0, 0}, 4, 2);
        EXPECT_EQ(body->PendingForce(), force);
    }
}

TEST_F(Objects, TheDragThresholdFollowsTheScreensDensity) {
    Device().dpi = 400;
    const auto object = Make(R"({"components": {"EventSystem": {}}})");
    const auto adapter = object->AddComponent<Utilities::AdaptingDragThreshold>();
    EXPECT_EQ(Pointers().dragThreshold, 32);
    // The threshold is 0.08 pixels per dpi, rounded with halves to the even number: 2.5 gives 2
    // and 3.5 gives 4.
    for (const auto& [dpi, pixels] : {std::pair{100.0f, 8}, {0.0f, 0}, {31.25f, 2}, {43.75f, 4}}) {
        adapter->UpdatePixelDrag(dpi);
        EXPECT_EQ(Pointers().dragThreshold, pixels);
    }
    // Without an event system on the object the component only logs, and the threshold of the last
    // step stays.
    Make("{}")->AddComponent<Utilities::AdaptingDragThreshold>();
    EXPECT_TRUE(Logged("there is no event system assigned"));
    EXPECT_EQ(Pointers().dragThreshold, 4);
}

TEST_F(Objects, AKeptObjectOutlivesItsScene) {
    DefineScene("Room", R"({"objects": [{"name": "Guest"}]})");
    const auto room = Scenes().Load("Room", LoadMode::Additive);
    const auto guest = Scenes().FindNamed("Guest");
    guest->AddComponent<Utilities::KeepAcrossScenes>();
    Scenes().Unload(room);
    EXPECT_EQ(Scenes().FindNamed("Guest").Get(), &*guest);
    EXPECT_FALSE(SceneObjectExtensions::IsTemplateObject(*guest));
    Assets().Define("stored", "{}");
    EXPECT_TRUE(SceneObjectExtensions::IsTemplateObject(*LoadTemplate("stored")));
}

} // namespace
} // namespace KivoGames
