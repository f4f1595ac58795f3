#pragma once

#include "engine/core/math.h"

#include <string>

namespace engine {

enum class Platform { Desktop, Android, IPhone };

/// What the game may know about the machine. The platform keeps it current.
/// Screen positions everywhere are pixels from the bottom left corner.
struct DeviceInfo {
    Vec2i screenSize{540, 960};
    float dpi = 160;
    /// Pixels lost to notches and bars: left, bottom, right, top.
    Vec4 unsafeMargins;
    int processorCount = 4;
    Platform platform = Platform::Desktop;
    /// A language tag such as "en-US".
    std::string locale = "en-US";
    int utcOffsetSeconds = 0;
    bool hasNetwork = true;
};

DeviceInfo& Device();

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace engine
