#pragma once

#include "engine/ui/label.h"
#include "providers/adverts/ad_network.h"

namespace providers {

/// The frame of a house advert that covers the game: its countdown and its close button, named "AdvertClose".
class FullScreenAdvert final : public engine::Component {
public:
    static void Describe(engine::Fields<FullScreenAdvert>& fields);

    /// The one that is up, if any.
    static engine::Ref<FullScreenAdvert> Current();

    AdFormat Format() const { return isRewarded ? AdFormat::Rewarded : AdFormat::Interstitial; }
    /// The countdown is over: an interstitial can now be closed, and closing a rewarded advert now rewards.
    bool IsWatched() const { return secondsLeft <= 0; }

    /// With `IsWatched()`, just before it is destroyed.
    engine::Event<bool> OnClosed;

private:
    void OnStart() override;
    engine::Routine CRCountDown();
    void Close();

    bool isRewarded = false;
    float secondsLeft = 1;
    engine::Ref<engine::Label> countdown;
    engine::Ref<engine::SceneObject> whileWatching;
    engine::Ref<engine::SceneObject> onceWatched;
};

} // namespace providers
