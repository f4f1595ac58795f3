/*
 * Plays the part of an ad service with timed routines: a request waits, then reports a load or a
 * failure, and a loaded full-screen advert expires if it is left unused. Slots, keyed by format
 * and ad unit, hold the running routine and the loaded flag, while `covering` refers to the
 * full-screen view and blocks others as long as it is up. Showing consumes the slot, creates a
 * view and presents the next campaign in it. StartService comes first: it loads the campaigns, and
 * until its delay is over every load fails.
 */
#include "providers/adverts/house_ad_network.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/engine_settings.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "providers/adverts/full_screen_advert.h"
#include "providers/device/browser.h"
#include "providers/providers.h"

namespace providers {

using namespace engine;

namespace {

constexpr std::string_view CONSENT_KEY = "HouseAdverts.HasConsent";

struct FormatInfo {
    std::string_view name;
    std::string_view templatePath;
};

// The table follows the order of AdFormat, whose value is the index; at() throws for a value
// outside it.
constexpr FormatInfo InfoOf(AdFormat format) {
    constexpr std::array<FormatInfo, 3> FORMATS{{{"Banner", "templates/adverts/banner"},
                                                 {"Interstitial", "templates/adverts/interstitial"},
                                                 {"Rewarded", "templates/adverts/rewarded"}}};
    return FORMATS.at(static_cast<std::size_t>(format));
}

std::string ImpressionJson(AdFormat format, const std::string& adUnit, const HouseCampaign& campaign) {
    return Writer::Text([&](Writer record) {
        record.BeginRecord();
        record.Member("adunit_id").String(adUnit);
        record.Member("adunit_name").String(fmt::format("House {}", InfoOf(format).name));
        record.Member("adunit_format").String(InfoOf(format).name);
        record.Member("app_version").String(App().Settings().version);
        record.Member("currency").String("USD");
        record.Member("publisher_revenue").Number(0);
        record.Member("network_name").String("House");
        record.Member("adgroup_name").String(campaign.title);
        record.Member("precision").String("exact");
    });
}

// A refusal is stored as 0, the value for which ShouldShowConsentDialog asks, so the dialog is due
// again where consent is required.
void RememberConsent(bool isGranted) {
    Preferences().SetInt(CONSENT_KEY, isGranted);
    Preferences().Save();
}

Routine CRNextFrame(Callback call) {
    co_await NextFrame();
    call();
}

} // namespace

void HouseAdOptions::Describe(Fields<HouseAdOptions>& fields) {
    fields.Add("startSeconds", &HouseAdOptions::startSeconds);
    fields.Add("loadSeconds", &HouseAdOptions::loadSeconds);
    fields.Add("fill", &HouseAdOptions::fill);
    fields.Add("confirmsShow", &HouseAdOptions::confirmsShow);
    fields.Add("consentRequired", &HouseAdOptions::consentRequired);
}

void HouseAdNetwork::StartService(const AdConfiguration& configuration) {
    campaigns = Assets().Load<HouseCampaigns>("settings/HouseCampaigns");
    // With a negative delay isStarted stays false, so loads fail and DoesConsentLawApply stays
    // empty.
    if (options.startSeconds >= 0) {
        Start(CRStart(configuration.adUnit));
    }
}

Routine HouseAdNetwork::CRStart(std::string adUnit) {
    co_await Seconds(options.startSeconds, Clock::Unscaled);
    isStarted = true;
    OnStarted(adUnit);
}

// The ad units make no difference, since all those of a format share the template that CreateView
// instantiates.
void HouseAdNetwork::LoadAdapters(AdFormat format, const std::vector<std::string>&) {
    LoadTemplate(InfoOf(format).templatePath);
}

bool HouseAdNetwork::ShouldShowConsentDialog() const {
    return DoesConsentLawApply().value_or(false) && Preferences().GetInt(CONSENT_KEY) == 0;
}

std::optional<bool> HouseAdNetwork::DoesConsentLawApply() const {
    return isStarted ? std::optional(options.consentRequired) : std::nullopt;
}

void HouseAdNetwork::GrantConsent() {
    // Only a grant that the law asked for counts. Where it does not apply, the player has not been asked.
    if (options.consentRequired) {
        RememberConsent(true);
    }
}

void HouseAdNetwork::RevokeConsent() {
    RememberConsent(false);
}

void HouseAdNetwork::RequestBanner(const std::string& adUnit, Vec2 maxSize) {
    Slot& slot = slots[{AdFormat::Banner, adUnit}];
    // Ends the wait or refresh loop of an earlier request, so that one ad unit never has two. A
    // view that is already up stays and is reused.
    slot.stocking.Stop();
    slot.stocking = Start(CRRunBanner(adUnit, maxSize.y));
}

Routine HouseAdNetwork::CRRunBanner(std::string adUnit, float maxHeight) {
    co_await Seconds(options.loadSeconds, Clock::Unscaled);
    // The size is checked first: a maximum height of 49 fails whatever the state of the service,
    // while 50 fits.
    if (const std::string error = maxHeight < BANNER_HEIGHT ? "No banner is that small" : LoadError(); !error.empty()) {
        banner.OnFailed(adUnit, error);
        co_return;
    }
    Slot& slot = slots[{AdFormat::Banner, adUnit}];
    if (!slot.bannerView) {
        slot.bannerView = CreateView(AdFormat::Banner, adUnit);
    }
    // Runs until the handle in the slot is stopped, with another turn of the campaigns and another
    // OnLoaded every 30 seconds.
    while (true) {
        Present(*slot.bannerView, AdFormat::Banner, adUnit);
        banner.OnLoaded(adUnit, BANNER_HEIGHT);
        co_await Seconds(BANNER_REFRESH_SECONDS, Clock::Unscaled);
    }
}

void HouseAdNetwork::DestroyBanner(const std::string& adUnit) {
    const Slot& slot = slots[{AdFormat::Banner, adUnit}];
    // Stopped before the view goes, since the loop would otherwise present into it at the next
    // refresh.
    slot.stocking.Stop();
    if (slot.bannerView) {
        slot.bannerView->Object().DestroyNow();
    }
}

bool HouseAdNetwork::IsInterstitialReady(const std::string& adUnit) const {
    return CanShow(AdFormat::Interstitial, adUnit);
}

void HouseAdNetwork::ShowInterstitial(const std::string& adUnit) {
    if (!CanShow(AdFormat::Interstitial, adUnit)) {
        return;
    }
    // The advert is spent even when confirmsShow is off and neither a view nor an event follows.
    Consume(AdFormat::Interstitial, adUnit);
    if (options.confirmsShow) {
        Cover(AdFormat::Interstitial, adUnit);
    }
}

void HouseAdNetwork::ShowRewarded(const std::string& adUnit) {
    if (!CanShow(AdFormat::Rewarded, adUnit)) {
        const std::string error = covering ? "Another advert is up" : "No advert is loaded";
        Later([this, adUnit, error] { rewarded.OnFailedToPlay(adUnit, error); });
        return;
    }
    Consume(AdFormat::Rewarded, adUnit);
    Cover(AdFormat::Rewarded, adUnit);
}

// Not for banners, which have events of their own: they would get the interstitial ones.
FullScreenEvents& HouseAdNetwork::EventsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded : interstitial;
}

std::string HouseAdNetwork::LoadError() const {
    if (!isStarted) {
        return "The advert service has not started";
    }
    return options.fill ? "" : "No fill";
}

void HouseAdNetwork::Request(AdFormat format, const std::string& adUnit) {
    // A new request discards an advert that is already loaded, so the ad unit is not ready again
    // until loadSeconds have passed.
    Consume(format, adUnit);
    slots[{format, adUnit}].stocking = Start(CRStock(format, adUnit));
}

Routine HouseAdNetwork::CRStock(AdFormat format, std::string adUnit) {
    co_await Seconds(options.loadSeconds, Clock::Unscaled);
    if (const std::string error = LoadError(); !error.empty()) {
        EventsOf(format).OnFailed(adUnit, error);
        co_return;
    }
    // The reference stays valid through the long wait below, because a std::map does not move its
    // elements and no slot is erased.
    Slot& slot = slots[{format, adUnit}];
    slot.isLoaded = true;
    EventsOf(format).OnLoaded(adUnit);

    // Consume stops the routine during this wait when the advert is shown or requested again, so
    // only an unused one expires.
    co_await Seconds(EXPIRY_SECONDS, Clock::Unscaled);
    slot.isLoaded = false;
    EventsOf(format).OnExpired(adUnit);
}

bool HouseAdNetwork::CanShow(AdFormat format, const std::string& adUnit) const {
    // Searches instead of indexing, because operator[] would add a slot and cannot be used on a
    // const map.
    return !covering && std::ranges::any_of(slots, [&](const auto& entry) {
        return entry.first.first == format && entry.first.second == adUnit && entry.second.isLoaded;
    });
}

void HouseAdNetwork::Consume(AdFormat format, const std::string& adUnit) {
    Slot& slot = slots[{format, adUnit}];
    slot.stocking.Stop();
    slot.isLoaded = false;
}

void HouseAdNetwork::Cover(AdFormat format, const std::string& adUnit) {
    // Nothing here resets this on closing: CanShow depends on the Ref testing false once the view
    // is destroyed.
    covering = CreateView(format, adUnit);
    Present(*covering, format, adUnit);
    Later([this, format, adUnit] { EventsOf(format).OnShown(adUnit); });

    // The reward waits for the close, so that the player sees what it brings.
    covering->Get<FullScreenAdvert>()->OnClosed.Add(this, [this, format, adUnit](bool isWatched) {
        if (format == AdFormat::Rewarded && isWatched) {
            // Queued ahead of OnClosed, which is due after the reward.
            Later([this, adUnit] { rewarded.OnReceivedReward(adUnit, "reward", 1); });
        }
        Later([this, format, adUnit] { EventsOf(format).OnClosed(adUnit); });
    });
}

Ref<HouseAdvert> HouseAdNetwork::CreateView(AdFormat format, const std::string& adUnit) {
    const Ref<SceneObject> object = Instantiate(LoadTemplate(InfoOf(format).templatePath));
    object->KeepAcrossScenes();
    const Ref<HouseAdvert> view = object->Get<HouseAdvert>();
    view->OnClicked.Add(this, [this, format, adUnit](const std::string& link) { FollowLink(format, adUnit, link); });
    return view;
}

void HouseAdNetwork::Present(HouseAdvert& view, AdFormat format, const std::string& adUnit) {
    // All formats share one rotation: with 3 campaigns, impressions 0, 1, 2 and 3 show campaigns
    // 0, 1, 2 and 0. The list must not be empty, as the remainder would then divide by zero.
    const HouseCampaign& campaign = campaigns->campaigns[impressionCount++ % campaigns->campaigns.size()];
    view.Present(campaign);
    if (impressionListener) {
        // The job gets its own copies of the listener and the texts, since it may outlast this
        // call. The JSON is built before the job starts.
        Jobs().Run(this, [listener = impressionListener, adUnit, json = ImpressionJson(format, adUnit, campaign)](
                             std::stop_token) { listener(adUnit, json); });
    }
}

void HouseAdNetwork::FollowLink(AdFormat format, const std::string& adUnit, const std::string& link) {
    // A banner's click must bypass EventsOf. For a rewarded advert, leaving is announced after the
    // click and before the browser opens.
    Later([this, format, adUnit, link] {
        (format == AdFormat::Banner ? banner.OnClicked : EventsOf(format).OnClicked)(adUnit);
        if (format == AdFormat::Rewarded) {
            rewarded.OnLeavingApplication(adUnit);
        }
        Outside().browser->Open(link, {});
    });
}

// Waits for the next frame, which keeps AdNetwork's promise that no event is raised within the
// call that causes it.
void HouseAdNetwork::Later(Callback raise) {
    Start(CRNextFrame(std::move(raise)));
}

} // namespace providers
