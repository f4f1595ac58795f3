#pragma once

#include "engine/ui/canvas.h"
#include "gameplay/gameplay_types.h"
#include "support/test_run.h"

namespace LookCloser {

/// A bare canvas, for the pieces of the screen that need no services.
class WidgetRun : public support::TestRun {
protected:
    void OnLaunched() override {
        RegisterGameplayTypes(engine::Types());
        canvas = Make(R"({"components": {"Canvas": {}}})");
    }

    engine::Ref<engine::SceneObject> canvas;
};

} // namespace LookCloser
