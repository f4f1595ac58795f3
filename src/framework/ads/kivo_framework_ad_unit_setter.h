#pragma once

#include "providers/adverts/ad_network_manager.h"

namespace KivoGames::Framework::Ads {

/// Completes the advert service's configuration from the settings record: an entry whose value is the name of a
/// settings field gets that field's value, and is dropped when the field holds nothing.
class KivoFrameworkAdUnitSetter final : public engine::Component, public providers::IAdConfigurationListener {
public:
    void OnSdkConfiguration(providers::AdConfiguration& configuration) override;
};

} // namespace KivoGames::Framework::Ads
