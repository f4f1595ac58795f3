#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace providers {

/// One game that the house adverts praise.
struct HouseCampaign {
    static void Describe(engine::Fields<HouseCampaign>& fields);

    std::string title;
    engine::Color titleColor;
    engine::LocalizedString slogan;
    engine::AssetRef<engine::Sprite> picture;
    engine::AssetRef<engine::Sprite> icon;
    std::string link;
};

/// The asset "settings/HouseCampaigns". The adverts take them in turn.
struct HouseCampaigns final : engine::Asset {
    static void Describe(engine::Fields<HouseCampaigns>& fields);
    void OnLoaded() override;

    std::vector<HouseCampaign> campaigns;
};

/// Shows a campaign, as a banner or on the whole screen.
class HouseAdvert final : public engine::Component {
public:
    static void Describe(engine::Fields<HouseAdvert>& fields);

    void Present(const HouseCampaign& campaign);

    /// With the campaign's link.
    engine::Event<const std::string&> OnClicked;

private:
    void Click() { OnClicked(link); }

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> title;
    /// Follows a change of language at once, as the advert's other words do.
    engine::Ref<engine::LocalizedLabel> slogan;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Label> pictureTitle;
    std::string link;
};

} // namespace providers
