#pragma once

#include "engine/ui/canvas.h"

namespace KivoGames {

/// Gives the canvas on its object the UI camera.
class CanvasCameraHandler final : public engine::Component {
public:
    engine::Ref<engine::Canvas> Canvas() const { return canvas ? canvas : Get<engine::Canvas>(); }
    void SetCanvas(engine::Ref<engine::Canvas> value) { canvas = value; }

private:
    void OnCreate() override;

    engine::Ref<engine::Canvas> canvas;
};

} // namespace KivoGames
