#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

// Colours as (hue, saturation, value), the hue being a fraction of a full turn from red.

namespace engine {

/// A grey has hue and saturation zero.
Vec3 ToHsv(Color color);
Color FromHsv(Vec3 hsv, float alpha = 1);

} // namespace engine
