#pragma once

#include "framework/config/settings_records.h"

namespace KivoGames::Framework::Ads {

/// The ad units with which a developer tries one advert network.
struct TestAdUnits final : engine::Asset {
    static void Describe(engine::Fields<TestAdUnits>& fields) {
        fields.Add("networkName", &TestAdUnits::networkName).Required();
        fields.Add("adUnit", &TestAdUnits::adUnit);
    }

    const AdUnitDetails& GetAdUnits() const { return adUnit; }

    std::string networkName;
    AdUnitDetails adUnit;
};

} // namespace KivoGames::Framework::Ads
