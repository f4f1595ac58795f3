#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ads/mediation_ads.h"

namespace KivoGames::Framework::Testing {

/// What the testers of the formats say and show differently.
struct TesterLook {
    std::string_view formatName;
    std::string_view startedLine;
    /// The time follows it.
    std::string_view loadedLine;
    /// The error follows it.
    std::string_view failedLine;
    engine::Color loadedTint;
};

/// An advert object that loads only when its button is pressed, and shows on that button how the load went.
/// `LoadDetails` is what the service tells of a load besides the ad unit.
template <class Advert, class... LoadDetails>
class AdTester : public Advert {
public:
    // Both pass over other ad units.
    void RecordTime(const std::string& unit, LoadDetails...);
    void FailEvent(const std::string& unit, const std::string& error);

    /// Infinite until a load has completed.
    float loadTime = std::numeric_limits<float>::infinity();

protected:
    template <class Events>
    AdTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit, engine::Ref<engine::Label> btnText,
             engine::Ref<engine::Button> btn, Events& events, const TesterLook& formatLook)
        : Advert(std::move(analytics), std::move(unit), false), buttonText(btnText), button(btn),
          onLoaded(events.OnLoaded), onFailed(events.OnFailed), look(formatLook) {
        onFailed.Add(this, &AdTester::FailEvent);
    }

    void UnregisterEvents() override;

    /// Call it with the request.
    void BeginTiming();
    /// Frees the button of a load that will not come.
    void AbandonTiming();
    void Tint(engine::Color color) const;

    bool isLoadedTest = false;

private:
    void EndTiming(std::string caption);

    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Button> button;
    providers::AdEvent<LoadDetails...>& onLoaded;
    providers::AdEvent<const std::string&>& onFailed;
    const TesterLook& look;
    /// In unscaled seconds, while a load is awaited.
    std::optional<double> startLoading;
};

/// Only the banner of the tester that fetched last is on the screen.
class BannerTester final : public AdTester<Ads::Mediation::MediationBannerAd, float> {
public:
    BannerTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                 engine::Ref<engine::Label> btnText, engine::Ref<engine::Button> btn);

    void Fetch();
    void Hide() override;
};

/// One press loads the advert, and the next shows it.
template <class Advert>
class FullScreenTester : public AdTester<Advert> {
public:
    void FetchOrShow();

protected:
    using AdTester<Advert>::AdTester;

private:
    virtual std::string TestPlacement() const = 0;
};

class InterstitialTester final : public FullScreenTester<Ads::Mediation::MediationInterstitialAd> {
public:
    InterstitialTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                       engine::Ref<engine::Label> btnText, engine::Ref<engine::Button> btn);

private:
    std::string TestPlacement() const override { return "test"; }
};

class RewardedTester final : public FullScreenTester<Ads::Mediation::MediationRewardedAd> {
public:
    RewardedTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                   engine::Ref<engine::Label> btnText, engine::Ref<engine::Button> btn);

private:
    std::string TestPlacement() const override { return ""; }
};

} // namespace KivoGames::Framework::Testing
