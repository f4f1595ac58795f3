#pragma once

#include "engine/ui/label.h"
#include "framework/config/kivo_remote_config.h"

namespace KivoGames::Framework::Testing {

/// A remote configuration that can complete again and again, and lists the values when it does.
class RemoteConfigTester final : public Config::KivoRemoteConfig {
public:
    using KivoRemoteConfig::Init;
    using KivoRemoteConfig::KivoRemoteConfig;

    void Init(engine::Ref<engine::Label> label);
    /// Makes the next completion list the values.
    void Reset();
    void OnCompleteAction();

private:
    engine::Ref<engine::Label> remoteDataText;
};

} // namespace KivoGames::Framework::Testing
