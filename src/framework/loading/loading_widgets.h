#pragma once

#include "engine/inject/container.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "framework/services_fwd.h"

namespace KivoGames::Framework::UI {

/// Shows what is announced on ProgressEvent.
class ProgressBar final : public engine::Component {
public:
    static void Describe(engine::Fields<ProgressBar>& fields);

    /// Moves on by that step.
    void UpdateProgress(float percentage);
    /// Starts again from nothing and follows the operation.
    void ListenSceneLoadingProgress(const engine::SceneOperation& operation);

private:
    void OnCreate() override;
    void SetFill(float amount);
    engine::Routine CRFill();
    engine::Routine CRTrack(engine::SceneOperation operation);

    engine::Ref<engine::Image> filler;
    float fillDuration = 0.5f;
    /// Where the fill is heading.
    float currentFillAmount = 0;
    engine::RoutineHandle routine;
};

/// Lets dots come and go after the text of the label on its object.
class LoadingTextAnimation final : public engine::Component {
    void OnStart() override { Start(CRCycleDots()); }
    engine::Routine CRCycleDots();
};

/// Dresses the loading screen as the settings record says. In scene data it is "LoadingUIHandler".
class UIHandler final : public engine::Component, public engine::IInjectable {
public:
    /// A logo and whatever goes with it.
    struct ViewElement {
        static void Describe(engine::Fields<ViewElement>& fields);

        /// Without a sprite it hides.
        void Update(const engine::AssetRef<engine::Sprite>& sprite) const;
        void Hide() const { root->SetActive(false); }

        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::Image> image;
    };

    static void Describe(engine::Fields<UIHandler>& fields);

    void Inject(engine::Container& container) override;

private:
    void OnStart() override;

    engine::Ref<engine::Image> backgroundImage;
    ViewElement kivoElement;
    ViewElement companyElement;
    std::shared_ptr<const KivoFrameworkSettings> frameworkSettings;
};

} // namespace KivoGames::Framework::UI
