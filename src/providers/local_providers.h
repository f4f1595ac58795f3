#pragma once

#include "providers/adverts/house_ad_network.h"
#include "providers/device/device_services.h"
#include "providers/providers.h"
#include "providers/remote/web_remote_values.h"

namespace providers {

/// How the shipped services behave: the file that --services names.
struct ServiceOptions {
    static void Describe(engine::Fields<ServiceOptions>& fields);

    HouseAdOptions adverts;
    RemoteValuesOptions remoteConfig;
};

/// The services that ship with the game, for the running application.
Providers MakeLocalProviders(const ServiceOptions& options, DeviceServices device = {});

/// Adds the components and assets that the services put in scenes.
void RegisterProviderTypes(engine::TypeRegistry& types);

} // namespace providers
