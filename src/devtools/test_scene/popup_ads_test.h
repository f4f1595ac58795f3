#pragma once

#include "devtools/test_scene/popup_tests.h"
#include "devtools/testers/ad_testers.h"
#include "framework/ads/test_ad_units.h"

/// A row for each advert network, with a button for each format that the network has a test unit for.
class PopupAdsTest final : public PopupTestItem {
public:
    static constexpr std::string_view TAG = "KivoGames.Framework.Popup.PopupAdsTest";

    static void Describe(engine::Fields<PopupAdsTest>& fields);

private:
    using TestAdUnits = KivoGames::Framework::Ads::TestAdUnits;

    void Init() override;
    /// A banner would otherwise stay on the screen for good.
    void OnDestroy() override;

    void AddRow(const TestAdUnits& network);
    template <class Tester, class Press>
    void BindButton(engine::SceneObject& object, const std::string& networkName, const std::string& unit,
                    engine::NameMap<Tester>& testers, Press press);

    std::vector<engine::AssetRef<TestAdUnits>> testAdUnits;
    engine::Ref<engine::SceneObject> adNetworkTemplate;
    engine::Ref<engine::SceneObject> adNetworkList;

    // By network name.
    engine::NameMap<KivoGames::Framework::Testing::InterstitialTester> iTesters;
    engine::NameMap<KivoGames::Framework::Testing::RewardedTester> rTesters;
    engine::NameMap<KivoGames::Framework::Testing::BannerTester> bTesters;
};
