#pragma once

#include "content/bake/svg_file.h"

#include <functional>

namespace baking {

/// Which part of an SVG file to draw.
struct Selection {
    const SvgFile& file;
    Element element;
    /// Asked about each element below it.
    std::function<bool(Element)> omits = [](Element) { return false; };
    /// Asked about each element of the same file that is reached through a reference.
    std::function<bool(Element)> omitsWhenReused = [](Element) { return false; };
    /// Whether the groups around it clip and fade it, as well as placing it.
    bool takesGroupEffects = true;
};

/// The selection as the text of an <svg> element that stands alone: all that it refers to, in any file, is copied in,
/// and nothing else. It keeps the file's coordinates and is not cut off at the file's edges.
std::string Excerpt(SvgLibrary& library, const Selection& selection);

} // namespace baking
