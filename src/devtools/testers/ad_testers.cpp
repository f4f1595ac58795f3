/*
 * Times advert loads and shows their progress on the button that started them. A press calls
 * BeginTiming, which locks the button and listens for the load, and then makes the request;
 * RecordTime, FailEvent or AbandonTiming ends the wait through EndTiming, which frees the button.
 * An engaged startLoading means that a load is awaited. Full-screen testers alternate between
 * loading and showing, while banner testers share a record of the last one fetched, so that it can
 * be hidden first.
 */
#include "devtools/testers/ad_testers.h"

#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "providers/providers.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Testing {
using namespace engine;
using namespace Ads::Mediation;

namespace {

constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// A tester keeps a reference to its look and no copy, so these have to be constants that outlive
// the testers.
constexpr TesterLook BANNER{"Banner", "Started fetching banner test ad", "Banner ad load time is ",
                            "Loading banner ad failed\n", GREEN};
constexpr TesterLook INTERSTITIAL{"Interstitial", "Started fetching test interstitial ad",
                                  "Interstitial ad test load time is ", "Loading interstitial video failed\n", BLUE};
constexpr TesterLook REWARDED{"Rewarded", "Started fetching test rewarded ad", "Rewarded video load time is ",
                              "Loading rewarded test video failed\n", BLUE};

struct Banners {
    Ref<BannerTester> lastBanner;
};

providers::AdNetwork& Sdk() {
    return *providers::Outside().adverts;
}

} // namespace

template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::BeginTiming() {
    this->DebugLog(look.startedLine);
    // The exchange yields the previous start. Only when there was none is RecordTime registered,
    // so beginning twice restarts the clock without adding a second listener.
    if (!std::exchange(startLoading, Time().UnscaledNow())) {
        onLoaded.Add(this, &AdTester::RecordTime);
    }
    buttonText->text = "Loading";
    button->isInteractable = false;
}

template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::EndTiming(std::string caption) {
    startLoading.reset();
    onLoaded.Remove(this, &AdTester::RecordTime);
    buttonText->text = std::move(caption);
    button->isInteractable = true;
}

// Does nothing when no load is awaited, so a caption that shows a finished load time is kept.
template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::AbandonTiming() {
    if (startLoading) {
        EndTiming(std::string(look.formatName));
    }
}

template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::RecordTime(const std::string& unit, LoadDetails...) {
    if (unit == this->adUnit && startLoading) {
        Tint(look.loadedTint);
        isLoadedTest = true;
        // Has to be worked out before EndTiming, which clears the start. A load begun at 12.0 and
        // done at 14.5 gives 2.5, shown as "LOAD TIME: 2.50000".
        loadTime = static_cast<float>(Time().UnscaledNow() - *startLoading);
        this->DebugLog(fmt::format("{}{:.5f}", look.loadedLine, loadTime));
        EndTiming(fmt::format("LOAD TIME: {:.5f}", loadTime));
    }
}

// Listens from construction until UnregisterEvents, not just during a wait. isLoadedTest is left
// alone, so after a failed first load the next press tries again.
template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::FailEvent(const std::string& unit, const std::string& error) {
    if (unit == this->adUnit) {
        EndTiming(std::string(look.formatName));
        this->DebugLog(fmt::format("{}{}", look.failedLine, error));
    }
}

template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::Tint(Color color) const {
    button->template Get<Graphic>()->color = color;
}

// The service's events outlive a single tester, so both listeners have to go before the tester
// does. Clearing the start also makes a later AbandonTiming do nothing.
template <class Advert, class... LoadDetails>
void AdTester<Advert, LoadDetails...>::UnregisterEvents() {
    Advert::UnregisterEvents();
    onFailed.Remove(this, &AdTester::FailEvent);
    onLoaded.Remove(this, &AdTester::RecordTime);
    startLoading.reset();
}

// The first press loads and a success tints the button blue; the second shows the advert and turns
// it green. Showing uses up the loaded flag, so a third press loads anew.
template <class Advert>
void FullScreenTester<Advert>::FetchOrShow() {
    if (std::exchange(this->isLoadedTest, false)) {
        this->Show(TestPlacement());
        this->Tint(GREEN);
    } else {
        // Timing starts before the request, so that even an immediate answer finds the listener in
        // place.
        this->BeginTiming();
        this->Fetch();
    }
}

// The template bodies are in this source file, so other files can link only to the combinations
// named here. A new format needs its own line. The float stands for the extra value that comes
// with a banner's load event.
template class AdTester<MediationBannerAd, float>;
template class AdTester<MediationInterstitialAd>;
template class AdTester<MediationRewardedAd>;
template class FullScreenTester<MediationInterstitialAd>;
template class FullScreenTester<MediationRewardedAd>;

BannerTester::BannerTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit, Ref<Label> btnText,
                           Ref<Button> btn)
    : AdTester(std::move(analytics), std::move(unit), btnText, btn, Sdk().banner, BANNER) {}

void BannerTester::Fetch() {
    // With no earlier banner this one hides itself. Hiding must come before BeginTiming: when the
    // same banner is fetched again, Hide would otherwise abandon the wait that had just begun.
    const Ref<BannerTester> last = std::exchange(PerRun<Banners>().lastBanner, this);
    (last ? *last : *this).Hide();
    BeginTiming();
    Show();
}

// If the banner was still loading, its button is freed and reads "Banner" again.
void BannerTester::Hide() {
    MediationBannerAd::Hide();
    AbandonTiming();
}

InterstitialTester::InterstitialTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                                       Ref<Label> btnText, Ref<Button> btn)
    : FullScreenTester(std::move(analytics), std::move(unit), btnText, btn, Sdk().interstitial, INTERSTITIAL) {}

RewardedTester::RewardedTester(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                               Ref<Label> btnText, Ref<Button> btn)
    : FullScreenTester(std::move(analytics), std::move(unit), btnText, btn, Sdk().rewarded, REWARDED) {}

} // namespace KivoGames::Framework::Testing
