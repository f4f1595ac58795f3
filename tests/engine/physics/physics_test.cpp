/*
 * Checks colliders and bodies built from JSON: where a collider's shape ends up under its object's
 * placement, which colliders a point query returns, and how far a force carries a body. Expected
 * positions are worked out by hand from the placement given in each JSON text.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/test_run.h"

namespace engine {
namespace {

using PhysicsTest = support::TestRun;
using testing::ElementsAre;

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPlacement) {
    struct Case {
        std::string collider;
        Vec2 inside, outside, min, max;
    };
    // The object's point (x, y) lies at (10 - y, 2x).
    for (const Case& each : std::initializer_list<Case>{
             {R"("BoxCollider": {"size": [2, 1], "offset": [1, 0]})", {10.4, 3.9}, {10, -0.1}, {9.5, 0}, {10.5, 4}},
             {R"("CircleCollider": {"radius": 1})", {10, 1.9}, {10.8, 1.6}, {9, -2}, {11, 2}},
             {R"("PolygonCollider": {"paths": [[], [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]]})",
              {9.5, 4},
              {8, 4},
              {6, 0},
              {10, 8}},
         }) {
        SCOPED_TRACE(each.collider);
        const auto collider = Make<Collider>(
            R"({"position": [10, 0], "rotation": 90, "scale": [2, 1], "components": {)" + each.collider + "}}");
        EXPECT_TRUE(collider->Contains(each.inside));
        // The circle's case tells the ellipse from its bounds: (10.8, 1.6) is the object's point
        // (0.8, -0.8), inside the box but 1.13 from the centre.
        EXPECT_FALSE(collider->Contains(each.outside));
        EXPECT_LT(glm::distance(Vec2(collider->WorldBounds().min), each.min), 1e-4);
        EXPECT_LT(glm::distance(Vec2(collider->WorldBounds().max), each.max), 1e-4);

        collider->Object().SetLocalScale(0);
        EXPECT_FALSE(collider->Contains(each.inside));
    }
}

TEST_F(PhysicsTest, APointMeetsOnlyEnabledColliders) {
    const auto first = Make<Collider>(R"({"components": {"BoxCollider": {}}})");
    const auto second = Make<Collider>(R"({"components": {"CircleCollider": {}}})");
    EXPECT_THAT(CollidersAt({0, 0}), ElementsAre(first, second));
    // The point is 0.64 from the centre, past the circle's edge but still within the box's corner.
    EXPECT_THAT(CollidersAt({0.45, 0.45}), ElementsAre(first));

    first->SetEnabled(false);
    second->Object().DestroyNow();
    EXPECT_TRUE(CollidersAt({0, 0}).empty());
}

TEST_F(PhysicsTest, AForceActsForOneFrame) {
    const auto body = Make<Body>(R"({"components": {"Body": {"mass": 2}}})");
    body->AddForce({240, 0});
    // 240 / 2 is an acceleration of 120; acting for 1/60 s it leaves a velocity of 2, which then
    // covers 2 units in the second.
    Advance(1);
    EXPECT_NEAR(body->velocity.x, 2, 1e-4);
    EXPECT_NEAR(body->Object().Position().x, 2, 1e-3);
}

} // namespace
} // namespace engine
