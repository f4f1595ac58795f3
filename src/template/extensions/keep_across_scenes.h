#pragma once

#include "engine/scene/component.h"

namespace KivoGames::Utilities {

/// Lets its object outlive the scene that brought it.
class KeepAcrossScenes final : public engine::Component {
private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

} // namespace KivoGames::Utilities
