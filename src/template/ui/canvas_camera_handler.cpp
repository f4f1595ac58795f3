#include "template/ui/canvas_camera_handler.h"

#include "template/services/camera_service.h"

namespace KivoGames {

void CanvasCameraHandler::OnCreate() {
    Canvas()->worldCamera = CameraSystem::CameraService::Instance()->UICamera();
    // Components created after this one may measure the canvas before the frame's layout.
    Canvas()->FitToScreen();
}

} // namespace KivoGames
