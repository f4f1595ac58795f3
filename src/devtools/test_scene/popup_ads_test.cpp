/*
 * Builds one row of buttons for each configured network and ties each button that has an ad unit
 * to a tester of its format. Init makes the rows first and then hands the collected unit ids to
 * the advert service, one format at a time. The testers live in three maps keyed by network name,
 * and a press goes straight to the tester in the map. OnDestroy destroys the testers of all three
 * maps.
 */
#include "devtools/test_scene/popup_ads_test.h"

#include "framework/kivo_log.h"
#include "providers/providers.h"

using namespace engine;
using namespace KivoGames::Framework;
using namespace KivoGames::Framework::Testing;
using providers::AdFormat;

namespace {

/// How faint a button is that has no test unit.
constexpr float UNUSED_ALPHA = 0.35f;

// Takes any of the three maps, since each tester type has a Destroy. The entries themselves stay
// in the map.
void DestroyAll(auto& testers) {
    for (auto& [networkName, tester] : testers) {
        tester.Destroy();
    }
}

} // namespace

void PopupAdsTest::Describe(Fields<PopupAdsTest>& fields) {
    fields.Base<PopupTestItem>();
    fields.Add("testAdUnits", &PopupAdsTest::testAdUnits);
    fields.Add("adNetworkTemplate", &PopupAdsTest::adNetworkTemplate).Required();
    fields.Add("adNetworkList", &PopupAdsTest::adNetworkList).Required();
}

void PopupAdsTest::Init() {
    PopupTestItem::Init();
    KivoLog::Log(TAG, "Start test ad networks initialization");
    std::vector<std::string> banners;
    std::vector<std::string> interstitials;
    std::vector<std::string> rewarded;
    for (const AssetRef<TestAdUnits>& network : testAdUnits) {
        AddRow(*network);
        // An id is collected even when it is empty, so each list holds one entry per network, in
        // the order of testAdUnits.
        banners.push_back(network->adUnit.BannerAdUnit.Value());
        interstitials.push_back(network->adUnit.InterstitialAdUnit.Value());
        rewarded.push_back(network->adUnit.RewardedVideoAdUnit.Value());
    }
    providers::AdNetwork& service = *providers::Outside().adverts;
    service.LoadAdapters(AdFormat::Rewarded, rewarded);
    service.LoadAdapters(AdFormat::Interstitial, interstitials);
    service.LoadAdapters(AdFormat::Banner, banners);
    KivoLog::Log(TAG, "Test ad networks initialization done");
}

void PopupAdsTest::OnDestroy() {
    DestroyAll(bTesters);
    DestroyAll(iTesters);
    DestroyAll(rTesters);
}

void PopupAdsTest::AddRow(const TestAdUnits& network) {
    const std::string& name = network.networkName;
    const Ads::AdUnitDetails& units = network.GetAdUnits();
    const Ref<SceneObject> row = Instantiate(adNetworkTemplate, adNetworkList);
    row->Find("Label")->Get<Label>()->text = name;

    const Ref<SceneObject> buttons = row->Find("Buttons");
    BindButton(*buttons->Find("Banner"), name, units.BannerAdUnit.Value(), bTesters, &BannerTester::Fetch);
    BindButton(*buttons->Find("Interstitial"), name, units.InterstitialAdUnit.Value(), iTesters,
               &InterstitialTester::FetchOrShow);
    BindButton(*buttons->Find("Rewarded"), name, units.RewardedVideoAdUnit.Value(), rTesters,
               &RewardedTester::FetchOrShow);
}

// Network names must be unique within a format. With a repeated name try_emplace keeps the first
// tester, so the second row's button would drive the first row's caption.
template <class Tester, class Press>
void PopupAdsTest::BindButton(SceneObject& object, const std::string& networkName, const std::string& unit,
                              NameMap<Tester>& testers, Press press) {
    const Ref<Button> button = object.Get<Button>();
    // Without a unit no tester is made, so the map has no entry for this network and the dimmed
    // button has nothing to call.
    if (unit.empty()) {
        button->isInteractable = false;
        object.Get<Graphic>()->color.a = UNUSED_ALPHA;
        return;
    }
    const Ref<Label> caption = object.Find("Text")->Get<Label>();
    // The tester is built in place because its constructor registers its own address for load
    // failures, and the click below uses that address too. It must not be moved or copied
    // afterwards.
    Tester& tester = testers.try_emplace(networkName, KivoAnalytics, unit, caption, button).first->second;
    button->onClick.Add(&tester, press);
}
