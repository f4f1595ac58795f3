#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Asks an editor's preview to show a notch on tall screens. In a running game it removes itself.
class SafeAreaEditorSimulation final : public engine::Component {
public:
    /// The screen is more than twice as high as it is wide.
    static bool IsIPhoneX();

private:
    void OnCreate() override;
};

} // namespace LookCloser
