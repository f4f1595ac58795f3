/*
 * Copies a campaign's words, pictures and link into the advert's widgets, and keeps the link for
 * the click. The field tables name what the data has to supply, and a campaign list without
 * entries is refused once it has loaded. The link stays empty until Present has run.
 */
#include "providers/adverts/house_advert.h"

namespace providers {

using namespace engine;

void HouseCampaign::Describe(Fields<HouseCampaign>& fields) {
    fields.Add("title", &HouseCampaign::title).Required();
    fields.Add("titleColor", &HouseCampaign::titleColor);
    fields.Add("slogan", &HouseCampaign::slogan).Required();
    fields.Add("picture", &HouseCampaign::picture).Required();
    fields.Add("icon", &HouseCampaign::icon).Required();
    fields.Add("link", &HouseCampaign::link).Required();
}

void HouseCampaigns::Describe(Fields<HouseCampaigns>& fields) {
    fields.Add("campaigns", &HouseCampaigns::campaigns);
}

void HouseCampaigns::OnLoaded() {
    if (campaigns.empty()) {
        throw DataError(Path() + ": there must be a campaign");
    }
}

void HouseAdvert::Describe(Fields<HouseAdvert>& fields) {
    fields.Add("icon", &HouseAdvert::icon).Required();
    fields.Add("title", &HouseAdvert::title).Required();
    fields.Add("slogan", &HouseAdvert::slogan).Required();
    fields.Add("picture", &HouseAdvert::picture);
    fields.Add("pictureTitle", &HouseAdvert::pictureTitle);
    fields.Action("Click", &HouseAdvert::Click);
}

void HouseAdvert::Present(const HouseCampaign& campaign) {
    link = campaign.link;
    icon->sprite = campaign.icon;
    title->text = campaign.title;
    // The slogan goes in as a term, the title as plain text; the refresh comes after the new term
    // is set.
    slogan->term = campaign.slogan;
    slogan->Refresh();
    // These two fields are not Required, so each may be null and is tested separately.
    if (picture) {
        picture->sprite = campaign.picture;
    }
    if (pictureTitle) {
        pictureTitle->text = campaign.title;
        pictureTitle->color = campaign.titleColor;
    }
}

} // namespace providers
