#pragma once

#include "template/ui/buttons/base_toggle_button.h"

namespace KivoGames {

/// Shows and flips the music service's switch.
class ToggleMusicButton final : public BaseToggleButton {
public:
    bool ToggleState() const override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// Shows and flips the haptic service's switch.
class ToggleHapticButton final : public BaseToggleButton {
public:
    bool ToggleState() const override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// Always off: the template has no sound switch.
class ToggleSoundButton final : public BaseToggleButton {
public:
    bool ToggleState() const override { return false; }
};

} // namespace KivoGames
