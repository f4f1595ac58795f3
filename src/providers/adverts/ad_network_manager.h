#pragma once

#include "engine/scene/component.h"
#include "providers/adverts/ad_network.h"

namespace providers {

/// For components beside an AdNetworkManager that have something to add to its configuration.
class IAdConfigurationListener {
public:
    virtual ~IAdConfigurationListener() = default;
    virtual void OnSdkConfiguration(AdConfiguration& configuration) = 0;
};

/// Holds, as scene data, the configuration with which the advert service is started.
class AdNetworkManager final : public engine::Component {
public:
    static void Describe(engine::Fields<AdNetworkManager>& fields);

    /// The listeners on this object have had their say.
    AdConfiguration Configuration() const;

private:
    std::vector<MediatedNetwork> networks;
};

} // namespace providers
