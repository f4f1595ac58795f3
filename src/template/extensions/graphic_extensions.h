#pragma once

#include "template/extensions/color_extensions.h"

#include <concepts>

namespace KivoGames {

/// An image, a label or a sprite renderer.
template <class T>
concept Tinted = std::same_as<decltype(T::color), engine::Color>;

/// Changes one thing about the colour of what is drawn.
namespace GraphicExtensions {

void SetAlpha(Tinted auto& target, float a) {
    target.color.a = a;
}

void SetColorV(Tinted auto& target, float v) {
    target.color = ColorExtensions::V(target.color, v);
}

void SetColorS(Tinted auto& target, float s) {
    target.color = ColorExtensions::S(target.color, s);
}

} // namespace GraphicExtensions

namespace SpriteExtensions = GraphicExtensions;

} // namespace KivoGames
