/*
 * Checks how an object's placement follows from its parent's: anchors and size, keeping the world
 * placement on a change of parent, and exact agreement between the position and the world matrix.
 * Objects are made from JSON, changed through setters and read back in both local and world terms.
 */
#include "support/test_run.h"

namespace engine {
namespace {

using TransformTest = support::TestRun;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(TransformTest, AnchoredChildrenFollowTheirParentsRectangle) {
    const Ref<SceneObject> parent = Make(R"({"size": [200, 100], "pivot": [0, 0], "children": [
        {"name": "corner", "anchor": [1, 1], "position": [-10, -20]},
        {"name": "bar", "anchor": [0, 0, 1, 0], "pivot": [0.5, 0], "size": [-20, 30]}]})");
    const Ref<SceneObject> corner = parent->Find("corner");
    const Ref<SceneObject> bar = parent->Find("bar");
    // The anchor (1, 1) is the parent's far corner: 200 - 10 = 190 and 100 - 20 = 80.
    EXPECT_EQ(corner->Position(), Vec3(190, 80, 0));

    parent->SetSizeDelta({400, 100});
    EXPECT_EQ(corner->Position(), Vec3(390, 80, 0));
    // The bar is anchored across the parent's width, so its size of -20 is a difference: 400 - 20
    // = 380, centred from 10 to 390.
    EXPECT_EQ(bar->WorldCorners()[0], Vec3(10, 0, 0));
    EXPECT_EQ(bar->WorldCorners()[2], Vec3(390, 30, 0));

    corner->SetLocalPosition({400, 0, 0});
    // Measured from the anchor, which now lies at (400, 100).
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(0, -100));
}

TEST_F(TransformTest, WorldPlacementSurvivesATurnedAndScaledParent) {
    const Ref<SceneObject> parent = Make(R"({"position": [10, 0], "rotation": 90, "scale": 2})");
    const Ref<SceneObject> child = Make(R"({"position": [10, 4]})");
    child->SetParent(parent, Keep::WorldPlacement);

    EXPECT_THAT(child->Position(), IsNear(Vec3(10, 4, 0)));
    // The offset from the parent is (0, 4); turned back by 90 degrees it is (4, 0), and halved for
    // the scale (2, 0).
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vec3(0, 0, -90)));
    EXPECT_THAT(child->WorldScale(), IsNear(Vec3(1)));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    // A scale of 0 cannot be divided out, so the local position must become 0 rather than infinite
    // or NaN.
    parent->SetLocalScale(0);
    child->SetPosition({1, 2, 3});
    EXPECT_EQ(child->LocalPosition(), Vec3(0));
}

TEST_F(TransformTest, ThePositionOfAChangedObjectIsTheLastColumnOfItsWorldMatrixToTheBit) {
    const Ref<SceneObject> parent =
        Make(R"({"size": [300, 70], "position": [10.3, -7.1], "rotation": 33, "scale": 1.7})");
    const Ref<SceneObject> child = Make(R"({"anchor": [0.3, 0.9], "rotation": 12})");
    child->SetParent(parent);
    // Many placements, at many scales, under a parent that is turned, scaled and sized.
    for (int i = 1; i <= 200; ++i) {
        const float f = static_cast<float>(i);
        child->SetLocalPosition({f * 7.31f - 700, 1e3f / f, f * 0.013f});
        child->SetLocalScale({0.3f, 1.9f, 1});
        // Read before the matrix is asked for and once more after it, so both ways of getting the
        // position must round alike.
        const Vec3 read = child->Position();
        ASSERT_EQ(read, Vec3(child->LocalToWorld()[3])) << i;
        ASSERT_EQ(child->Position(), read) << i;
    }
}

} // namespace
} // namespace engine
