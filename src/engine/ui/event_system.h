#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Stands for the run's PointerRouter in a scene, so that scene data can tune it and refer to it.
class EventSystem final : public Component {
public:
    static void Describe(Fields<EventSystem>& fields) {
        fields.Property("dragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold);
    }

    int DragThreshold() const { return Pointers().dragThreshold; }
    void SetDragThreshold(int pixels) { Pointers().dragThreshold = pixels; }
};

} // namespace engine
