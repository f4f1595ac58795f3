#pragma once

#include "engine/core/owner.h"
#include "engine/data/codec.h"

namespace providers {

/// The remote-configuration service: texts by key. It answers on the main thread, never within the call, and not at
/// all once `owner` is gone.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    virtual void CheckDependencies(const engine::Owner* owner, std::function<void(bool areAvailable)> onChecked) = 0;
    virtual void SetDefaults(engine::NameMap<std::string> defaults) = 0;
    /// Values fetched less than `cacheSeconds` ago are used again. `onEnded` runs after a failure too.
    virtual void Fetch(double cacheSeconds, const engine::Owner* owner, engine::Callback onEnded) = 0;
    /// Puts the values fetched last into force.
    virtual void Activate() = 0;
    /// The value in force, else the default, else nothing.
    virtual std::optional<std::string> Find(std::string_view key) const = 0;

    /// The token by which the service knows this installation. A failed request is not answered.
    virtual void RequestInstanceToken(const engine::Owner* owner,
                                      std::function<void(const std::string& token)> onReceived) = 0;
};

} // namespace providers
