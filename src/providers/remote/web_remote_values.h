#pragma once

#include "engine/data/fields.h"
#include "providers/remote/download.h"
#include "providers/remote/remote_values.h"

namespace providers {

struct RemoteValuesOptions {
    static void Describe(engine::Fields<RemoteValuesOptions>& fields);

    /// Empty for the shipped document, which overrides nothing.
    std::string url;
    DownloadLimits limits;
};

/// Remote values from one flat JSON object at an address, cached in the data folder.
class WebRemoteValues final : public RemoteValues, public engine::Owner {
public:
    /// In the content folder.
    static constexpr std::string_view SHIPPED_DOCUMENT = "remote_values";

    explicit WebRemoteValues(RemoteValuesOptions source);

    void CheckDependencies(const engine::Owner* owner, std::function<void(bool)> onChecked) override;
    void SetDefaults(engine::NameMap<std::string> newDefaults) override { defaults = std::move(newDefaults); }
    void Fetch(double cacheSeconds, const engine::Owner* owner, engine::Callback onEnded) override;
    void Activate() override { active = fetched; }
    std::optional<std::string> Find(std::string_view key) const override;
    void RequestInstanceToken(const engine::Owner* owner, std::function<void(const std::string&)> onReceived) override;

private:
    bool TakeFromCache(double cacheSeconds);
    void WriteCache() const;

    RemoteValuesOptions options;
    engine::NameMap<std::string> defaults;
    engine::NameMap<std::string> fetched;
    engine::NameMap<std::string> active;
};

} // namespace providers
