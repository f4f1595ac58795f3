#pragma once

#include "template/ui/panels/panel.h"

namespace KivoGames::PanelSystem {

class PanelService;

/// Runs a panel's appear and disappear sequences and calls its hooks. It draws nothing and changes no looks: that is
/// the work of its extensions. Its object needs a CanvasGroup, which lets touches through from the start of a
/// disappear to the end of the next appear.
class BasePanel : public engine::Component, public virtual IPanel {
public:
    static void Describe(engine::Fields<BasePanel>& fields);

    bool IsInitialized() const override { return isInitialized; }
    bool IsVisible() const override { return isVisible; }
    bool IsAppearing() const override { return isAppearing; }
    bool IsDisappearing() const override { return isDisappearing; }

    engine::Ref<engine::CanvasGroup> CanvasGroup() const override { return Get<engine::CanvasGroup>(); }
    engine::Ref<engine::SceneObject> RectTransform() const override { return &Object(); }
    const std::vector<engine::Ref<IPanel>>& Panels() const override { return panels; }
    const std::vector<engine::Ref<IPanelExtension>>& Extensions() const override { return extensions; }

    engine::EventList<>& OnPreAppear() override { return onPreAppear; }
    engine::EventList<>& OnAppearStarted() override { return onAppearStarted; }
    engine::EventList<>& OnAppearCompleted() override { return onAppearCompleted; }
    engine::EventList<>& OnPostAppear() override { return onPostAppear; }
    engine::EventList<>& OnPreDisappear() override { return onPreDisappear; }
    engine::EventList<>& OnDisappearStarted() override { return onDisappearStarted; }
    engine::EventList<>& OnDisappearCompleted() override { return onDisappearCompleted; }
    engine::EventList<>& OnPostDisappear() override { return onPostDisappear; }

    void Appear() override { BasePanel::Appear({}, {}); }
    void Appear(float duration) override { BasePanel::Appear({}, duration); }
    void AppearDelayed(float delay) override { BasePanel::Appear(delay, {}); }
    void Appear(Timing delay, Timing duration) override;
    void Disappear() override { BasePanel::Disappear({}, {}); }
    void Disappear(float duration) override { BasePanel::Disappear({}, duration); }
    void DisappearDelayed(float delay) override { BasePanel::Disappear(delay, {}); }
    void Disappear(Timing delay, Timing duration) override;

    void SetActive(bool isActive = true) override { Object().SetActive(isActive); }
    void SetInteractible(bool isInteractible = true) override { CanvasGroup()->isInteractable = isInteractible; }
    void SetBlocksRaycasts(bool blocksRaycasts = true) { CanvasGroup()->blocksTouches = blocksRaycasts; }

protected:
    // An override of one of these four must call it.
    void OnCreate() override { InternalInitialize(); }
    void OnEnable() override;
    /// Registers with the panel service.
    virtual void OnFirstEnable();
    void OnDestroy() override;

    /// When the panel is created, after its extensions took their start state.
    virtual void Initialize() {}

    /// Within the call to Appear.
    virtual void PreAppear() {}
    /// A frame later.
    virtual void AppearStarted() {}
    /// The sequence waits for this, then for the extensions and the nested panels.
    virtual engine::Routine CRAppearProgress();
    virtual void AppearCompleted() {}
    /// The panel is visible by now.
    virtual void PostAppear() {}

    virtual void PreDisappear() {}
    virtual void DisappearStarted() {}
    virtual engine::Routine CRDisappearProgress();
    virtual void DisappearCompleted() {}
    virtual void PostDisappear() {}

    /// For a panel that passes to a new user: it counts as hidden again and drops every listener added by code.
    void ForgetPastUse();

private:
    void InternalInitialize();
    engine::Routine CRAppear(Timing delay, Timing duration);
    engine::Routine CRDisappear(Timing delay, Timing duration);
    void RemoveAppearListeners();
    void RemoveDissappearListeners();

    bool centerOnCamera = false;
    engine::EventList<> onPreAppear;
    engine::EventList<> onAppearStarted;
    engine::EventList<> onAppearCompleted;
    engine::EventList<> onPostAppear;
    engine::EventList<> onPreDisappear;
    engine::EventList<> onDisappearStarted;
    engine::EventList<> onDisappearCompleted;
    engine::EventList<> onPostDisappear;

    std::vector<engine::Ref<IPanel>> panels;
    std::vector<engine::Ref<IPanelExtension>> extensions;
    engine::Ref<PanelService> registry;
    bool isInitialized = false;
    bool wasEnabled = false;

    // Independent of each other: the two sequences may overlap, and the last to end decides what is visible.
    bool isVisible = false;
    bool isAppearing = false;
    bool isDisappearing = false;
};

} // namespace KivoGames::PanelSystem
