/*
 * Opens and closes the panel and scales its sheet to the window. OnUpdate listens for F1 and
 * refits the sheet in each frame in which it is open, so a resized window is followed. Whether the
 * sheet's object is active is the panel's only record of being open.
 */
#include "devtools/panel/debug_panel.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace devtools {
using namespace engine;

namespace {

constexpr Vec2 USUAL_SIZE{1080, 1920};
/// In UI units: what the longest row needs.
constexpr float NARROWEST = 860;
constexpr float FINGER_PIXELS = 44;

} // namespace

void DebugPanel::Describe(Fields<DebugPanel>& fields) {
    fields.Add("button", &DebugPanel::button).Required();
    fields.Add("sheet", &DebugPanel::sheet).Required();
    fields.Add("column", &DebugPanel::column).Required();
    fields.Add("options", &DebugPanel::options).Required();
    fields.Action("Open", &DebugPanel::Open);
    fields.Action("Close", &DebugPanel::Close);
}

Ref<DebugPanel> DebugPanel::Create() {
    return Instantiate(LoadTemplate("templates/devtools/debug_panel"), &Scenes().Persistent().Top())->Get<DebugPanel>();
}

bool DebugPanel::IsOpen() const {
    return sheet->Object().IsActiveSelf();
}

void DebugPanel::OnUpdate() {
    if (Input().AllKeystrokes().Has("F1")) {
        SetOpen(!IsOpen());
    }
    if (IsOpen()) {
        FitSheet();
    }
}

void DebugPanel::SetOpen(bool isOpen) {
    sheet->Object().SetActive(isOpen);
    button->SetActive(!isOpen);
    Input().keyTaker = isOpen ? this : nullptr;
    Input().CancelTouches();
}

/// The game shrinks to fit a low window. The panel scrolls instead, so that its rows still fit a finger.
void DebugPanel::FitSheet() const {
    const Vec2 screen = glm::max(Device().screenSize, 1);
    const float asTheGame = std::min(screen.x / USUAL_SIZE.x, screen.y / USUAL_SIZE.y);
    const float forAFinger = FINGER_PIXELS / OptionList::ROW_HEIGHT;
    // At 1280 by 720 the game's scale is 0.375, raised to 44 / 100 = 0.44 for a finger. The last
    // limit, screen.x / 860, wins in narrow windows: 360 pixels give 0.419, so the sheet is never
    // under 860 units wide.
    sheet->referenceSize = screen / std::min(std::max(asTheGame, forAFinger), screen.x / NARROWEST);
    sheet->FitToScreen();
    // Reads the parent's width, so it comes after FitToScreen.
    column->SetSizeDelta({std::min(column->Parent()->Size().x, USUAL_SIZE.x), 0});
}

} // namespace devtools
