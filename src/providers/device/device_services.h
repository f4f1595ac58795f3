#pragma once

#include <functional>
#include <string>

namespace providers {

using LinkOpener = std::function<void(const std::string& url)>;
/// Rumbles with a strength from 0 to 1, in place of any rumble before it.
using RumbleMotor = std::function<void(float strength, float seconds)>;

/// What the shipped services need from the device. Either may be missing.
struct DeviceServices {
    LinkOpener openLink;
    RumbleMotor rumble;
};

} // namespace providers
