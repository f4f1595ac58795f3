#pragma once

#include "engine/inject/scene_context.h"
#include "framework/services_fwd.h"

/// Opens the test menu once the test scene is set up.
class TestController {
public:
    explicit TestController(engine::Container& container);

    void Initialize() const;

private:
    std::shared_ptr<KivoGames::Framework::Popup::KivoPopupHandler> popupHandler;
};

/// Gives the test scene the running framework's services, or services of its own when there is no framework.
class KivoTestSceneInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

private:
    void OnStart() override;
};
