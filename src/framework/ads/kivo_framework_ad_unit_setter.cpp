/*
 * Fills in the advert configuration it is handed, in place: first the interstitial ad unit, then
 * the entries of each mediated network, whose values are looked up as names of settings fields.
 */
#include "framework/ads/kivo_framework_ad_unit_setter.h"

#include "framework/config/kivo_framework_settings_extension.h"
#include "framework/kivo_framework.h"

namespace KivoGames::Framework::Ads {

using namespace engine;

void KivoFrameworkAdUnitSetter::OnSdkConfiguration(providers::AdConfiguration& configuration) {
    const KivoFrameworkSettings& settings = KivoFramework::Settings();
    configuration.adUnit = settings.AdUnitDetails.InterstitialAdUnit.Value();

    for (providers::MediatedNetwork& network : configuration.networks) {
        // Collected in a second map, so the one being walked stays unchanged and an entry is
        // dropped by not copying it.
        NameMap<std::string> resolved;
        for (const auto& [key, value] : network.configuration) {
            const Field* field = DescriptionOf<KivoFrameworkSettings>().FindField(value);
            if (!field) {
                // Not a field name, so the value is meant literally and is kept.
                resolved[key] = value;
            } else if (std::string text =
                           Settings::Extensions::KivoFrameworkSettingsExtension::FieldText(*field, &settings);
                       !text.empty()) {
                resolved[key] = std::move(text);
            }
        }
        network.configuration = std::move(resolved);
    }
}

} // namespace KivoGames::Framework::Ads
