/*
 * On creation, makes the shared safe area simulation a notched phone if the screen is tall enough;
 * 1000 by exactly 2000 is not.
 */
#include "gameplay/screen/widgets/safe_area_editor_simulation.h"

#include "engine/core/device.h"
#include "engine/ui/layout.h"

namespace LookCloser {

using namespace engine;

bool SafeAreaEditorSimulation::IsIPhoneX() {
    return Device().screenSize.y > 2 * Device().screenSize.x;
}

void SafeAreaEditorSimulation::OnCreate() {
    DestroyNow();
    if (IsIPhoneX()) {
        SafeAreaPanel::Simulated() = SafeAreaPanel::Simulation::NotchedPhone;
    }
}

} // namespace LookCloser
