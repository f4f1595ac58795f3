#pragma once

#include "engine/ui/canvas.h"
#include "support/test_run.h"
#include "support/touches.h"

namespace support {

/// A run with an empty canvas, on which a unit is half a pixel.
class CanvasRun : public TestRun {
protected:
    void OnLaunched() override { canvas = Make(R"({"name": "Canvas", "components": {"Canvas": {}}})"); }

    /// Where a point of the canvas, counted from its middle, is on the screen.
    static engine::Vec2 At(float x, float y) { return {270 + x / 2, 480 + y / 2}; }

    engine::Ref<engine::SceneObject> canvas;
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.05f;
}

} // namespace support
