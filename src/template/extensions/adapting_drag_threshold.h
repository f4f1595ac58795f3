#pragma once

#include "engine/ui/event_system.h"

namespace KivoGames::Utilities {

/// Makes a drag begin after the same distance under the finger, however dense the screen's pixels are.
class AdaptingDragThreshold final : public engine::Component {
public:
    static void Describe(engine::Fields<AdaptingDragThreshold>& fields);

    void UpdatePixelDrag(float screenDpi);

private:
    void OnCreate() override;

    /// When not given, the one on the own object.
    engine::Ref<engine::EventSystem> eventSystem;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnCreate = true;
};

} // namespace KivoGames::Utilities
