#pragma once

#include "engine/scene/component.h"

/// Gives a light pulse when a finger arrives over the button on its object, and another when it lets go.
class KivoButtonHaptic final : public engine::Component {
private:
    void OnCreate() override;
};
