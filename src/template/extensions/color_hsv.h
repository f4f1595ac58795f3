#pragma once

#include "engine/core/color.h"

namespace KivoGames {

/// A colour as hue (a fraction of a full turn), saturation, value and alpha, each meant to lie from 0 to 1.
struct ColorHSV {
    /// Each is clamped.
    ColorHSV(float hue, float saturation, float value, float alpha = 1);
    /// Each runs from 0 to 255 and is clamped.
    ColorHSV(int hue, int saturation, int value, int alpha = 255);
    /// The alpha is taken as it is.
    explicit ColorHSV(engine::Color color);

    operator engine::Color() const;

    /// The hue takes the shorter way round, `t` is clamped, and the result is opaque.
    static ColorHSV Lerp(ColorHSV from, ColorHSV to, float t);
    static ColorHSV Lerp(engine::Color from, engine::Color to, float t);

    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;
};

} // namespace KivoGames
