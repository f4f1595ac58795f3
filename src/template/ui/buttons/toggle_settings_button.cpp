/*
 * Turns an icon and resizes a strip as the toggle state changes. Clicks, scene actions and the
 * timer all go through OpenSettings and CloseSettings, which do nothing when the state already
 * matches. Opening starts a routine that closes the strip after a wait, and closing stops it.
 */
#include "template/ui/buttons/toggle_settings_button.h"

#include "engine/tween/motions.h"

namespace KivoGames {
using namespace engine;

namespace {

constexpr float HALF_TURN = 180;

} // namespace

void ToggleSettingsButton::Describe(Fields<ToggleSettingsButton>& fields) {
    fields.Base<BaseToggleButton>();
    fields.Add("iconTransfrom", &ToggleSettingsButton::iconTransfrom).Required();
    fields.Add("parentTransform", &ToggleSettingsButton::parentTransform).Required();
    fields.Add("animDuration", &ToggleSettingsButton::animDuration);
    fields.Add("autoCloseWaitTime", &ToggleSettingsButton::autoCloseWaitTime);
    fields.Add("minSize", &ToggleSettingsButton::minSize);
    fields.Add("maxSize", &ToggleSettingsButton::maxSize);
    fields.Action("OpenSettings", &ToggleSettingsButton::OpenSettings);
    fields.Action("CloseSettings", &ToggleSettingsButton::CloseSettings);
}

void ToggleSettingsButton::OpenSettings() {
    if (!ToggleState()) {
        SetToggleState(true);
        Animate(-HALF_TURN, maxSize);
        autoClose = Start(CRAutoClose());
    }
}

void ToggleSettingsButton::CloseSettings() {
    if (ToggleState()) {
        SetToggleState(false);
        Animate(HALF_TURN, minSize);
        // Otherwise an old wait could close a reopened strip: opened at 0 s, closed at 2 s and
        // reopened at 4 s, it would shut at 5 s, after one second.
        autoClose.Stop();
    }
}

void ToggleSettingsButton::OnPointerClick(const PointerEvent& event) {
    // Read before the state changes, so it still tells the direction of this click.
    const bool opens = !ToggleState();
    if (opens) {
        OpenSettings();
    } else {
        CloseSettings();
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): not the toggle button's click, which would flip the state again
    BaseButton::OnPointerClick(event);
    Announce(opens);
}

void ToggleSettingsButton::Animate(float iconTurn, Vec2 stripSize) {
    // A turn added to one that is half done would leave the icon askew.
    KillTweensOf(iconTransfrom.Get(), Finish::Yes);
    // Opening turns by -180 and closing by +180, so a full cycle brings the icon back to its first
    // angle.
    RotateLocal(iconTransfrom, {0, 0, iconTurn}, animDuration).Relative();
    Resize(parentTransform, stripSize, animDuration).Snapping();
    UpdateButton();
}

Routine ToggleSettingsButton::CRAutoClose() {
    co_await Seconds(autoCloseWaitTime);
    CloseSettings();
}

} // namespace KivoGames
