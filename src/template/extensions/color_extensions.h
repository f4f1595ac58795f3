#pragma once

#include "template/extensions/color_hsv.h"

/// A colour with one thing about it replaced. Nothing here clamps.
namespace KivoGames::ColorExtensions {

constexpr engine::Color ChangeAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// `newColor` with the alpha of `color`.
constexpr engine::Color ChangeColor(engine::Color color, engine::Color newColor) {
    return newColor.WithAlpha(color.a);
}

ColorHSV H(engine::Color color, float h);
ColorHSV S(engine::Color color, float s);
ColorHSV V(engine::Color color, float v);

} // namespace KivoGames::ColorExtensions
