#pragma once

#include "content/bake/geometry.h"
#include "content/bake/workbench.h"

#include <array>

namespace baking {

/// One size at which art is baked. An even number of art pixels makes a whole number of pixels.
struct Resolution {
    /// The widest screen that it is meant for.
    int screenWidth;
    double pixelsPerArtPixel;
};

using Resolutions = std::array<Resolution, 2>;

constexpr Resolutions UI_RESOLUTIONS{{{540, 0.5}, {1080, 1}}};
/// Backdrops are drawn at half the size that they are shown at.
constexpr Resolutions BACKDROP_RESOLUTIONS{{{540, 1}, {1080, 2}}};
/// Pictures are looked at three times enlarged.
constexpr Resolutions PICTURE_RESOLUTIONS{{{540, 1.5}, {900, 2.5}}};

/// What one sprite shows.
struct Cutout {
    /// An <svg> element.
    std::string svg;
    Box window;
    /// The sprite's size in art pixels, to which the window is stretched.
    Point size = window.Size();
    /// In the window's coordinates.
    Point pivot = window.Center();
};

/// Packs the cutouts into the texture "textures/NAME", laid out alike at each resolution, and writes it.
/// Returns their Sprite records.
std::vector<Json> BakeSheet(Workbench& bench, const std::string& name, const std::vector<Cutout>& cutouts,
                            const Resolutions& resolutions);

/// A point as it is written in data.
Json ToJson(Point point);

} // namespace baking
