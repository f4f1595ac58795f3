#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Picks a colour by dragging over a square of shades and a strip of hues, which it paints itself.
/// Bind buttons to its actions "Apply" and "Cancel".
class ColorPicker final : public Component, public IDragHandler {
public:
    static void Describe(Fields<ColorPicker>& fields);

    Color CurrentColor() const;
    void SetCurrentColor(Color color);
    void Apply();
    void Cancel();

    Ref<RawImage> shades;
    Ref<RawImage> hues;
    /// Each knob is a child of the image that it marks.
    Ref<SceneObject> shadeKnob;
    Ref<SceneObject> hueKnob;
    Ref<Graphic> preview;

    EventList<Color> onApplied;
    EventList<> onCancelled;

private:
    void OnCreate() override;
    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// The strip of hues runs along its longer side.
    int HueAxis() const;
    void Show();

    /// Kept apart from the colour, since a grey forgets its hue.
    float hue = 0;
    /// Saturation and value.
    Vec2 shade{0, 1};
    Color current;
    Ref<RawImage> grabbed;
};

} // namespace engine
