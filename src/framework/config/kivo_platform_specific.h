#pragma once

#include "engine/core/device.h"
#include "engine/data/fields.h"

namespace KivoGames::Framework::Settings {

/// One value for each of the two mobile platforms.
template <class T>
struct KivoPlatformSpecific {
    static void Describe(engine::Fields<KivoPlatformSpecific>& fields) {
        fields.Add("iOS", &KivoPlatformSpecific::iOS);
        fields.Add("android", &KivoPlatformSpecific::android);
    }

    /// Every platform but Android reads the iOS value.
    const T& Value() const { return engine::Device().platform == engine::Platform::Android ? android : iOS; }
    /// Every platform but the iPhone writes the Android value.
    void SetValue(T value, engine::Platform platform) {
        (platform == engine::Platform::IPhone ? iOS : android) = std::move(value);
    }

    T iOS{};
    T android{};
};

using KivoPlatformSpecificInt = KivoPlatformSpecific<int>;
using KivoPlatformSpecificString = KivoPlatformSpecific<std::string>;

} // namespace KivoGames::Framework::Settings
