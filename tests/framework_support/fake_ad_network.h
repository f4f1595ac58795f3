/*
 * Keeps a record of what is asked of an advert service, so that a test can check it without a
 * network. Requests and consent changes become text lines in `calls`, in the order in which they
 * came, and TakeCalls hands them over and leaves the list empty. Questions are answered from
 * public fields that the test sets. A request changes none of those fields, so a test that wants
 * an interstitial to become ready has to say so itself.
 */
#pragma once

#include "providers/adverts/ad_network.h"

namespace support {

/// An advert service that only takes notes. The test raises its events.
class FakeAdNetwork final : public providers::AdNetwork {
public:
    void StartService(const providers::AdConfiguration& given) override { configuration = given; }
    void LoadAdapters(providers::AdFormat format, const std::vector<std::string>& adUnits) override {
        // Appended rather than replaced, so loading one format twice leaves two entries.
        adapters.emplace_back(format, adUnits);
    }
    void SetImpressionListener(ImpressionListener listener) override { impressionListener = std::move(listener); }

    bool ShouldShowConsentDialog() const override { return wantsConsent; }
    std::optional<bool> DoesConsentLawApply() const override { return consentLawApplies; }
    void GrantConsent() override { calls.emplace_back("GrantConsent"); }
    void RevokeConsent() override { calls.emplace_back("RevokeConsent"); }

    // The position is dropped: a request for the unit "top" is noted as "RequestBanner top".
    void RequestBanner(const std::string& unit, engine::Vec2) override { calls.push_back("RequestBanner " + unit); }
    void DestroyBanner(const std::string& unit) override { calls.push_back("DestroyBanner " + unit); }
    void RequestInterstitial(const std::string& unit) override { calls.push_back("RequestInterstitial " + unit); }
    bool IsInterstitialReady(const std::string&) const override { return isInterstitialReady; }
    void ShowInterstitial(const std::string& unit) override { calls.push_back("ShowInterstitial " + unit); }
    void RequestRewarded(const std::string& unit) override { calls.push_back("RequestRewarded " + unit); }
    void ShowRewarded(const std::string& unit) override { calls.push_back("ShowRewarded " + unit); }

    /// The consent and advert calls since the last time that this was asked.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool wantsConsent = false;
    // Empty is an answer of its own: it is not yet known, unlike a plain false.
    std::optional<bool> consentLawApplies;
    bool isInterstitialReady = false;

    std::optional<providers::AdConfiguration> configuration;
    std::vector<std::pair<providers::AdFormat, std::vector<std::string>>> adapters;
    ImpressionListener impressionListener;

private:
    std::vector<std::string> calls;
};

} // namespace support
