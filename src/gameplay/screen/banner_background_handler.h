#pragma once

#include "engine/ui/image.h"

namespace LookCloser {

/// Keeps a strip of the banner advert's height behind it, for as long as there is a banner.
class BannerBackgroundHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<BannerBackgroundHandler>& fields);

    void KivoFramework_OnBannerLoaded(float height);
    void KivoFramework_OnBannerFailed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds room for the home bar of a tall phone.
    void SetHeight(float height);

    engine::Ref<engine::Image> backgroundImage;
};

} // namespace LookCloser
