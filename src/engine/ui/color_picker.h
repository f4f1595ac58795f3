#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Picks a colour by dragging over a square of shades and a strip of hues, which it paints itself.
/// Bind buttons to its actions "Apply" and "Cancel".
class ColorPicker final : public Component {
public:
    static void Describe(Fields<ColorPicker>& fields);

    Color CurrentColor() const;
    void SetCurrentColor(Color color);
    void Apply();
    void Cancel();

    Ref<RawImage> shades;
    Ref<RawImage> hues;
    Ref<SceneObject> shadeKnob;
    Ref<SceneObject> hueKnob;
    Ref<Graphic> preview;

    EventList<Color> onApplied;
    EventList<> onCancelled;
};

} // namespace engine
