/*
 * Sets the camera's orthographic size from the shape of the screen, on creation and whenever the
 * screen size changes.
 */
#include "gameplay/screen/widgets/ortho_camera_width_matcher.h"

#include "engine/core/device.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"

namespace LookCloser {

using namespace engine;

void OrthoCameraWidthMatcher::Describe(Fields<OrthoCameraWidthMatcher>& fields) {
    fields.Add("targetAspect", &OrthoCameraWidthMatcher::targetAspect);
    fields.Add("maxAspect", &OrthoCameraWidthMatcher::maxAspect);
    fields.Add("originalSize", &OrthoCameraWidthMatcher::originalSize);
}

void OrthoCameraWidthMatcher::Affix() {
    matchedScreen = Device().screenSize;
    const Vec2 screen(matchedScreen);
    // A narrower screen gets a larger size: 1080 by 2400 has an aspect of 0.45, so 0.5625 / 0.45 *
    // 6.67 is about 8.34. Above maxAspect the size stays constant, and a wider screen shows more
    // at the sides.
    Get<Camera>()->orthographicSize = targetAspect / std::min(maxAspect, screen.x / screen.y) * originalSize;
}

void OrthoCameraWidthMatcher::OnUpdate() {
    if (Device().screenSize != matchedScreen) {
        Affix();
    }
}

} // namespace LookCloser
