#pragma once

#include "engine/core/device.h"

#include <filesystem>

// What the game asks of the machine that it runs on.
namespace platform {

/// The baked content beside the folder of the running program.
std::string ContentFolder();
/// Where this user's programs usually keep their data. Throws when there is no such place.
std::string UsualDataFolder();
/// Makes the folder if need be and returns its absolute path. Throws unless files can be written there.
std::string PrepareDataFolder(const std::filesystem::path& folder);

double UnixSeconds();
std::uint64_t UnpredictableSeed();

/// Sets the screen size, and the density at which the picture is as wide as a phone.
void SetScreenSize(engine::DeviceInfo& device, engine::Vec2i size);
/// Fills in the platform, processors, locale, time zone and network. The last three can change during a run.
void SurveyHost(engine::DeviceInfo& device);

/// Hands the address to the user's browser, never through a shell. Returns whether one took it.
bool OpenLink(const std::string& url);

} // namespace platform
