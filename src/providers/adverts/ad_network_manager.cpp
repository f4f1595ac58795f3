/*
 * Reads the mediated networks from scene data and, on each call, builds a configuration from a
 * copy of them, which the listeners on the same object then amend in turn.
 */
#include "providers/adverts/ad_network_manager.h"

namespace providers {

using namespace engine;

void MediatedNetwork::Describe(Fields<MediatedNetwork>& fields) {
    fields.Add("name", &MediatedNetwork::name).Required();
    fields.Add("configuration", &MediatedNetwork::configuration);
}

void AdNetworkManager::Describe(Fields<AdNetworkManager>& fields) {
    fields.Add("networks", &AdNetworkManager::networks);
}

AdConfiguration AdNetworkManager::Configuration() const {
    // The ad unit stays empty unless a listener fills it in.
    AdConfiguration configuration{.networks = networks};
    for (const Ref<IAdConfigurationListener>& listener : Object().GetAll<IAdConfigurationListener>()) {
        listener->OnSdkConfiguration(configuration);
    }
    return configuration;
}

} // namespace providers
