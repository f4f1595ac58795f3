#include "providers/installation_id.h"

#include "engine/application.h"
#include "engine/storage/preferences.h"

#include <cstdint>

namespace providers {

using namespace engine;

std::string InstallationId(std::string_view key) {
    if (!Preferences().Has(key)) {
        // A generator of its own leaves the game's sequence the same on a first run and on later ones.
        // By way of a signed number, since a clock before 1970 is negative: the system's clock counts in 64 bits,
        // so its microseconds fit, and their bits mix into the seed.
        const auto moment = static_cast<std::uint64_t>(static_cast<std::int64_t>(Time().UnixSeconds() * 1e6));
        RandomGenerator random(App().Options().seed ^ moment ^ std::hash<std::string_view>{}(key));
        std::string id(32, '0');
        std::ranges::generate(id, [&] { return "0123456789abcdef"[random.Range(0, 16)]; });
        Preferences().SetString(key, std::move(id));
    }
    return Preferences().GetString(key);
}

} // namespace providers
