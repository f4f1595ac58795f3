/*
 * Asks SDL, POSIX and the C library about the machine, and stores some of the answers in a
 * DeviceInfo. Failures go two ways: a folder that cannot be found or written to throws, while a
 * locale, time offset or network state that cannot be read gets a fallback, so a survey can go on
 * without it. UsualDataFolder picks a path, and PrepareDataFolder proves that a path can be used.
 */
#include "platform/host.h"

#include "engine/render/texture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

namespace platform {
namespace {

/// Gesture thresholds are inches on a phone's glass, and the game's picture stands for the glass at any size. In the
/// default window that makes 160 pixels an inch, where a hand on a mouse slips as far as a finger does on a phone.
constexpr float PHONE_WIDTH_INCHES = 540.0f / 160;

template <class T>
using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

std::string PreferredLocale() {
    const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    // Only the first locale counts, since SDL lists them by preference. "C" names no language, so
    // it is treated as none.
    if (!locale || !locale->language || std::string_view(locale->language) == "C") {
        return engine::DeviceInfo().locale;
    }
    // "en" with "US" gives "en-US"; "en" without a country stays "en".
    return locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

int UtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not read the time zone again by itself, so without this a change during the
    // run could be missed.
    tzset();
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

/// As on a phone, this tells of a connection, not of whether anything answers on it.
bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // When the interfaces cannot be listed, a connection is assumed.
        return true;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address, and its pointer is then null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The masked flags equal IFF_RUNNING only if that bit is set and IFF_LOOPBACK is not, so a
        // running loopback does not count.
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

engine::Platform HostPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") {
        return engine::Platform::Android;
    }
    return name == "iOS" ? engine::Platform::IPhone : engine::Platform::Desktop;
}

std::string TakePath(char* given, std::string_view what) {
    const SdlMemory<char> path(given, SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("cannot find {} ({})", what, SDL_GetError()));
    }
    return path.get();
}

} // namespace

std::string ContentFolder() {
    const std::filesystem::path programs = TakePath(SDL_GetBasePath(), "the program's own folder");
    // "/opt/game/bin/" becomes "/opt/game/content". This works on the text alone and does not
    // check that the folder exists.
    return (programs / "../content").lexically_normal();
}

std::string UsualDataFolder() {
    constexpr std::string_view WHAT = "a data folder; name one with --data-dir";
#if defined(__unix__) && !defined(__ANDROID__)
    // The desktop's rule, which SDL bends: a value that is empty or relative counts as none.
    const auto absolute = [](const char* name) {
        const char* const value = std::getenv(name);
        return value && value[0] == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
    };
    if (const auto data = absolute("XDG_DATA_HOME")) {
        return *data / "look-closer";
    }
    if (const auto home = absolute("HOME")) {
        return *home / ".local/share/look-closer";
    }
    throw std::runtime_error(fmt::format("cannot find {} (HOME is not an absolute path)", WHAT));
#else
    return TakePath(SDL_GetPrefPath("", "look-closer"), WHAT);
#endif
}

std::string PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories succeeds for a folder that is already there, even a read-only one, so
    // access is asked as well. Adding files takes both the write and the search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::system_error(error, "cannot write to the data folder " + folder.string());
    }
    // canonical fails on a missing path, so it must come after the folder is made.
    return std::filesystem::canonical(folder);
}

double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::uint64_t UnpredictableSeed() {
    return std::random_device()();
}

void SetScreenSize(engine::DeviceInfo& device, engine::Vec2i size) {
    device.screenSize = size;
    // A portrait width of 1080 pixels gives 1080 / 3.375 = 320 dots an inch.
    device.dpi = engine::PortraitWidth(size) / PHONE_WIDTH_INCHES;
}

void SurveyHost(engine::DeviceInfo& device) {
    device.platform = HostPlatform();
    device.processorCount = SDL_GetCPUCount();
    device.locale = PreferredLocale();
    device.utcOffsetSeconds = UtcOffsetSeconds();
    device.hasNetwork = HasNetwork();
}

bool OpenLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace platform
