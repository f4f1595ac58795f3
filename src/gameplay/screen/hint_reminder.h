#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

class BottomMenuHandler;
class FlyingHintController;

/// Times how long the player has been stuck, and then draws the eye to the hint button and launches the bubble.
class HintReminder final : public engine::Component {
public:
    static void Describe(engine::Fields<HintReminder>& fields);

    void GameStart();
    void ResetTimer();
    void SendFlyingHint();
    /// Starts the button's reminder without waiting.
    void RemingBottomButton();

private:
    void OnUpdate() override;
    void FlyingHintComplete();

    engine::Ref<FlyingHintController> flyingHint;
    engine::Ref<BottomMenuHandler> bottomMenuHandler;
    float indicateHintButtonInterval = 10;
    float indicateFlyingHintInterval = 20;
    /// Takes the place of the interval above once a bubble has fallen out of view.
    float indicateFlyingHintRestartInterval = 10;

    float indicateBottomHintTime = 0;
    float indicateFlyingHintTime = 0;
    /// The button's reminder is running.
    bool hasActiveInterval = false;
    bool gameIsStarted = false;
};

} // namespace LookCloser
