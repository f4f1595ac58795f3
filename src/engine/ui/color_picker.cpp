/*
 * Turns drags over two painted images into a hue and a shade, and those into the current colour.
 * OnGrab settles which image the drag belongs to, OnDrag reads the position on it, and Show
 * repaints the shades for the hue and moves the knobs. A colour set from outside ends in Show as
 * well, so the picture follows either way.
 */
#include "engine/ui/color_picker.h"

#include "engine/core/hsv.h"
#include "engine/ui/canvas.h"

#include <cmath>

namespace engine {
namespace {

// Both pictures are linear between these samples, so the texture filter fills in the rest exactly.
constexpr Vec2i SHADE_SAMPLES(2, 2);
// Samples at every sixth of the hue circle, the points where the red, green and blue channels
// change direction. PaintGradient's buffer has room for this many, which also covers the four
// shades.
constexpr int HUE_SAMPLES = 7;

/// `colorAt` is given fractions of the image, from its bottom left.
void PaintGradient(RawImage& image, Vec2i samples, FunctionRef<Color(Vec2)> colorAt) {
    std::array<std::uint8_t, 4 * HUE_SAMPLES> rgba{};
    std::size_t used = 0;
    // At least 1, or an axis with a single sample would divide zero by zero.
    const Vec2 steps = glm::max(samples - 1, 1);
    // Rows are written from the top down, while `colorAt` counts from the bottom.
    for (int y = samples.y - 1; y >= 0; --y) {
        for (int x = 0; x < samples.x; ++x) {
            const Color color = colorAt(Vec2(x, y) / steps);
            for (const float channel : {color.r, color.g, color.b, 1.0f}) {
                rgba.at(used++) = static_cast<std::uint8_t>(std::lround(channel * 255));
            }
        }
    }
    image.texture->SetPixels({}, samples, std::span(rgba).first(used));
}

void PrepareGradient(RawImage& image, Vec2i samples) {
    image.texture = Texture::Create(samples);
    // Runs from the centre of the first sample to that of the last. With the full texture, half a
    // sample at each end would have no neighbour to blend with and show as a flat band.
    image.region = {0.5f / Vec2(samples), Vec2(samples - 1) / Vec2(samples)};
    image.takesInput = true;
}

/// Where a point of the screen lies on an image, in fractions of it.
Vec2 FractionAt(const RawImage& image, Vec2 screenPoint) {
    const SceneObject& object = image.Object();
    const Rect rect = object.LocalRect();
    const Vec2 point = Canvas::Of(object).ScreenToLocal(object, screenPoint).value_or(rect.min);
    // A drag past the edge keeps the value at the edge.
    return glm::clamp((point - rect.min) / glm::max(rect.size, 1.0f), 0.0f, 1.0f);
}

void PlaceKnob(Ref<SceneObject> knob, Vec2 fraction) {
    if (knob) {
        knob->SetAnchors(fraction, fraction);
        knob->SetAnchoredPosition({});
    }
}

} // namespace

void ColorPicker::Describe(Fields<ColorPicker>& fields) {
    fields.Add("shades", &ColorPicker::shades).Required();
    fields.Add("hues", &ColorPicker::hues).Required();
    fields.Add("shadeKnob", &ColorPicker::shadeKnob);
    fields.Add("hueKnob", &ColorPicker::hueKnob);
    fields.Add("preview", &ColorPicker::preview);
    fields.Add("onApplied", &ColorPicker::onApplied);
    fields.Add("onCancelled", &ColorPicker::onCancelled);
    fields.Action("Apply", &ColorPicker::Apply);
    fields.Action("Cancel", &ColorPicker::Cancel);
}

void ColorPicker::OnCreate() {
    Vec2i hueSamples(1);
    hueSamples[HueAxis()] = HUE_SAMPLES;
    PrepareGradient(*hues, hueSamples);
    PaintGradient(*hues, hueSamples, [this](Vec2 at) { return FromHsv({at[HueAxis()], 1, 1}); });
    // The shades are painted by Show, which needs their texture to exist.
    PrepareGradient(*shades, SHADE_SAMPLES);
    Show();
}

int ColorPicker::HueAxis() const {
    const Vec2 size = hues->Object().Size();
    return size.x >= size.y ? 0 : 1;
}

Color ColorPicker::CurrentColor() const {
    return current;
}

void ColorPicker::SetCurrentColor(Color color) {
    const Vec3 hsv = ToHsv(color);
    // A grey has no hue of its own, so the last one stays and its knob does not jump.
    if (hsv.y > 0) {
        hue = hsv.x;
    }
    shade = {hsv.y, hsv.z};
    current = color;
    Show();
}

void ColorPicker::Apply() {
    onApplied(current);
}

void ColorPicker::Cancel() {
    onCancelled();
}

void ColorPicker::OnGrab(const PointerEvent& event) {
    const Ref<SceneObject> hit = Pointers().HitTest(event.position);
    // The drag stays with the image it began on, even when the finger slides onto the other one. A
    // start elsewhere matches neither, and OnDrag then does nothing.
    grabbed = hit ? hit->Get<RawImage>() : nullptr;
    OnDrag(event);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    if (grabbed == shades) {
        shade = FractionAt(*shades, event.position);
    } else if (grabbed == hues) {
        hue = FractionAt(*hues, event.position)[HueAxis()];
    } else {
        return;
    }
    // It has no control for alpha, so a pick that began from a clear colour could never be seen.
    current = FromHsv({hue, shade.x, shade.y}, current.a > 0 ? current.a : 1);
    Show();
}

void ColorPicker::Show() {
    // The colour may be set before OnCreate has made the texture; OnCreate calls Show again at its
    // end.
    if (shades->texture) {
        PaintGradient(*shades, SHADE_SAMPLES, [this](Vec2 at) { return FromHsv({hue, at.x, at.y}); });
    }
    Vec2 alongHues(0.5f);
    alongHues[HueAxis()] = hue;
    PlaceKnob(hueKnob, alongHues);
    PlaceKnob(shadeKnob, shade);
    if (preview) {
        preview->color = current;
    }
}

} // namespace engine
