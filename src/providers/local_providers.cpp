/*
 * Puts together the services that ship with the game and registers the types they need. The
 * options go to the adverts and the remote values, the device's functions to the browser and the
 * haptics.
 */
#include "providers/local_providers.h"

#include "providers/adverts/ad_network_manager.h"
#include "providers/adverts/full_screen_advert.h"
#include "providers/analytics/game_events_object.h"
#include "providers/analytics/journal_services.h"
#include "providers/device/browser.h"
#include "providers/device/rumble_haptics.h"
#include "providers/rating/rating_dialog.h"

namespace providers {

using namespace engine;

void ServiceOptions::Describe(Fields<ServiceOptions>& fields) {
    fields.Add("adverts", &ServiceOptions::adverts);
    fields.Add("remoteConfig", &ServiceOptions::remoteConfig);
}

// `device` is taken by value, so its functions can be moved into the services that keep them.
Providers MakeLocalProviders(const ServiceOptions& options, DeviceServices device) {
    Providers services{
        .adverts = std::make_shared<HouseAdNetwork>(options.adverts),
        .remoteValues = std::make_shared<WebRemoteValues>(options.remoteConfig),
        .ratingPrompt = std::make_shared<DialogRatingPrompt>(),
        .browser = std::make_shared<SystemBrowser>(std::move(device.openLink)),
        .haptics = std::make_shared<RumbleHaptics>(std::move(device.rumble)),
    };
    // The analytics pointers are still null here; once this has filled them in, every member of
    // Providers is set.
    UseJournalServices(services);
    return services;
}

void RegisterProviderTypes(TypeRegistry& types) {
    types.Add<AdNetworkManager, FullScreenAdvert, GameEventsObject, HouseAdvert, HouseCampaigns, RatingDialog>();
}

} // namespace providers
