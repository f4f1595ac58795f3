#pragma once

#include "engine/ui/pointer.h"

namespace KivoGames::Framework::GDPR {

/// Opens the links of the label on its object in the browser. The label must take input.
class CustomLinkHandler final : public engine::Component, public engine::IPointerHandler {
    void OnPointerClick(const engine::PointerEvent& event) override;
};

} // namespace KivoGames::Framework::GDPR
