#pragma once

#include "engine/inject/signal_bus.h"

namespace KivoGames::Framework::GDPR {

/// Settles the player's privacy consent before the game is loaded. There is no way to decline.
class KivoGDPRService final : public engine::Owner {
public:
    static constexpr std::string_view SHOULD_ASK_FOR_CONSENT = "ShouldAskForConsent";

    explicit KivoGDPRService(std::shared_ptr<engine::SignalBus> bus) : signalBus(std::move(bus)) {}

    /// Calls back within the call when no consent is needed.
    void Init(engine::Callback onConsentCallback, bool shouldShowConsent);
    /// Calls back once, when a consent popup closes.
    void ShowConsentDialog(engine::Callback onConsentResultCallback);

    /// Only a record: whether to ask is for the advert service to say.
    static bool ShouldAskForConsent();
    static void SetShouldAskForConsent(bool shouldAsk);

private:
    std::shared_ptr<engine::SignalBus> signalBus;
};

} // namespace KivoGames::Framework::GDPR
