/*
 * Replaces the hue, saturation or value of a colour by converting it to ColorHSV and overwriting
 * the one member that With is pointed to.
 */
#include "template/extensions/color_extensions.h"

namespace KivoGames::ColorExtensions {

using namespace engine;

namespace {

ColorHSV With(Color color, float ColorHSV::*component, float value) {
    // The conversion carries the alpha along.
    ColorHSV changed(color);
    changed.*component = value;
    return changed;
}

} // namespace

ColorHSV H(Color color, float h) {
    return With(color, &ColorHSV::h, h);
}

ColorHSV S(Color color, float s) {
    return With(color, &ColorHSV::s, s);
}

ColorHSV V(Color color, float v) {
    return With(color, &ColorHSV::v, v);
}

} // namespace KivoGames::ColorExtensions
