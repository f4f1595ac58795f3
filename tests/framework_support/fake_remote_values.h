/*
 * Plays a remote value service in game time: each question starts a routine that waits and then
 * calls back. Values pass through two maps, from `values`, which the test fills, to `active`,
 * which Find reads, and Activate is the step between them.
 */
#pragma once

#include "engine/core/routine.h"
#include "providers/remote/remote_values.h"

namespace support {

/// A remote service that answers after as much game time as the test says.
class FakeRemoteValues final : public providers::RemoteValues, public engine::Owner {
public:
    void CheckDependencies(const Owner* owner, std::function<void(bool)> onChecked) override {
        // The delay is read now, but `isAvailable` only when the delay is over, so a test can
        // still change the answer meanwhile.
        Start(CRAfter(checkSeconds, engine::WhileAlive(owner, [this, onChecked] { onChecked(isAvailable); })));
    }
    void SetDefaults(engine::NameMap<std::string> given) override { active.merge(given); }
    void Fetch(double, const Owner* owner, engine::Callback onEnded) override {
        Start(CRAfter(fetchSeconds, engine::WhileAlive(owner, std::move(onEnded))));
    }
    // Copies whether or not a fetch has ended, and keeps active keys that `values` lacks.
    void Activate() override {
        for (const auto& [key, value] : values) {
            active[key] = value;
        }
    }
    std::optional<std::string> Find(std::string_view key) const override {
        const auto entry = active.find(key);
        return entry == active.end() ? std::nullopt : std::optional(entry->second);
    }
    void RequestInstanceToken(const Owner* owner, std::function<void(const std::string&)> onReceived) override {
        Start(CRAfter(0, engine::WhileAlive(owner, [onReceived] { onReceived("instance-token"); })));
    }

    float checkSeconds = 0;
    bool isAvailable = true;
    float fetchSeconds = 0;
    engine::NameMap<std::string> values;

private:
    // Both parameters are taken by value because the routine outlives the call that started it.
    static engine::Routine CRAfter(float seconds, engine::Callback call) {
        co_await engine::Seconds(seconds);
        call();
    }

    engine::NameMap<std::string> active;
};

} // namespace support
