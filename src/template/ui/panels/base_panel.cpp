/*
 * Runs the appear and disappear sequences of a panel as routines that pass the call on to nested
 * panels and extensions, then wait until those have finished. The isAppearing and isDisappearing
 * flags turn away a repeated call, and a parent panel polls them to learn when its children are
 * done. The children are collected once, on creation, while registration with the panel service
 * waits for the first enable and ends on destruction.
 */
#include "template/ui/panels/base_panel.h"

#include "template/ui/panels/panel_service.h"

namespace KivoGames::PanelSystem {
using namespace engine;

namespace {

/// Holds a flag up for a stretch of a routine. It also comes down when the routine is stopped or throws, so a panel
/// that is deactivated in mid-sequence can be used again and nothing waits for it forever.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& raised) : flag(raised) { flag = true; }
    ~RaisedFlag() { flag = false; }
    // A copy would lower the flag at its own end, while the first holder still needs it up.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag;
};

/// `Part` is a nested panel or an extension. Those destroyed since they were collected are passed over.
template <class Part>
void SendAll(const std::vector<Ref<Part>>& parts, void (Part::*go)(Timing, Timing), Timing delay, Timing duration) {
    for (const Ref<Part>& part : parts) {
        if (part) {
            std::invoke(go, *part, delay, duration);
        }
    }
}

// A destroyed part counts as not moving, so a wait for it can end.
template <class Part>
bool IsAny(const std::vector<Ref<Part>>& parts, bool (Part::*isMoving)() const) {
    return std::ranges::any_of(parts, [&](const Ref<Part>& part) { return part && std::invoke(isMoving, *part); });
}

} // namespace

void BasePanel::Describe(Fields<BasePanel>& fields) {
    fields.Add("centerOnCamera", &BasePanel::centerOnCamera);
    fields.Add("onPreAppear", &BasePanel::onPreAppear);
    fields.Add("onAppearStarted", &BasePanel::onAppearStarted);
    fields.Add("onAppearCompleted", &BasePanel::onAppearCompleted);
    fields.Add("onPostAppear", &BasePanel::onPostAppear);
    fields.Add("onPreDisappear", &BasePanel::onPreDisappear);
    fields.Add("onDisappearStarted", &BasePanel::onDisappearStarted);
    fields.Add("onDisappearCompleted", &BasePanel::onDisappearCompleted);
    fields.Add("onPostDisappear", &BasePanel::onPostDisappear);

    using Plain = void (BasePanel::*)();
    // Appear and Disappear are overloaded, and the cast picks the forms without arguments.
    fields.Action("Appear", static_cast<Plain>(&BasePanel::Appear));
    fields.Action("Disappear", static_cast<Plain>(&BasePanel::Disappear));
    fields.Action("AppearDelayed", &BasePanel::AppearDelayed);
    fields.Action("DisappearDelayed", &BasePanel::DisappearDelayed);
}

void BasePanel::Appear(Timing delay, Timing duration) {
    // A repeat during the sequence is dropped along with its delay and duration. A disappear under
    // way does not hold this back.
    if (!isAppearing) {
        Start(CRAppear(delay, duration));
    }
}

void BasePanel::Disappear(Timing delay, Timing duration) {
    if (!isDisappearing) {
        Start(CRDisappear(delay, duration));
    }
}

void BasePanel::OnEnable() {
    // Exchange gives the old value while setting the new one: false on the first enable, true on
    // later ones.
    if (!std::exchange(wasEnabled, true)) {
        OnFirstEnable();
    }
}

void BasePanel::OnFirstEnable() {
    registry = PanelService::Instance();
    if (registry) {
        registry->Add(this);
    }
}

void BasePanel::OnDestroy() {
    // A panel that was never enabled has not registered, so it has no registry to leave.
    if (registry) {
        registry->Remove(this);
    }
}

void BasePanel::InternalInitialize() {
    if (isInitialized) {
        return;
    }
    // Inactive children count too, since parts that are switched off now may take part in later
    // sequences.
    panels = Object().GetAllInChildren<IPanel>(Search::IncludeInactive);
    // Drops this panel itself. Left in the list, it would make CRAppear wait for its own
    // isAppearing flag, which falls only after that wait.
    std::erase_if(panels, [this](const Ref<IPanel>& panel) { return panel->RectTransform() == RectTransform(); });
    extensions = Object().GetAllInChildren<IPanelExtension>(Search::IncludeInactive);
    for (const Ref<IPanelExtension>& extension : extensions) {
        extension->Initialize();
    }
    if (centerOnCamera) {
        Object().SetAnchoredPosition({0, 0});
    }
    Initialize();
    // Raised last, so IsInitialized still gives false inside the Initialize hook.
    isInitialized = true;
}

Routine BasePanel::CRAppear(Timing delay, Timing duration) {
    PreAppear();
    onPreAppear();
    {
        // The block ends before the post hooks, so a listener there finds the flag down and can
        // call Appear again.
        const RaisedFlag underWay(isAppearing);
        SendAll(panels, &IPanel::Appear, delay, duration);
        SendAll(extensions, &IPanelExtension::Appear, delay, duration);
        co_await NextFrame();

        AppearStarted();
        onAppearStarted();
        co_await CRAppearProgress();
        // The parts run side by side, so the two waits add up to the slowest one: with an
        // extension of 0.3 s and a nested panel of 0.5 s, about 0.5 s in all.
        co_await Until([this] { return !IsAny(extensions, &IPanelExtension::IsAppearing); });
        co_await Until([this] { return !IsAny(panels, &IPanel::IsAppearing); });

        AppearCompleted();
        onAppearCompleted();
        SetBlocksRaycasts(true);
        // Listeners for started and completed serve one run only. Those for the pre and post
        // events stay until ForgetPastUse.
        RemoveAppearListeners();
        isVisible = true;
    }
    onPostAppear();
    PostAppear();
}

Routine BasePanel::CRDisappear(Timing delay, Timing duration) {
    PreDisappear();
    onPreDisappear();
    {
        const RaisedFlag underWay(isDisappearing);
        SendAll(panels, &IPanel::Disappear, delay, duration);
        SendAll(extensions, &IPanelExtension::Disappear, delay, duration);
        // Comes before the first wait, so touches stop being caught within the call to Disappear
        // and not a frame later.
        SetBlocksRaycasts(false);
        co_await NextFrame();

        DisappearStarted();
        onDisappearStarted();
        co_await CRDisappearProgress();
        co_await Until([this] { return !IsAny(extensions, &IPanelExtension::IsDisappearing); });
        co_await Until([this] { return !IsAny(panels, &IPanel::IsDisappearing); });

        DisappearCompleted();
        onDisappearCompleted();
        RemoveDissappearListeners();
        // Until here IsVisible still gives true, even though the panel is on its way out.
        isVisible = false;
    }
    onPostDisappear();
    PostDisappear();
}

Routine BasePanel::CRAppearProgress() {
    // An override replaces this single frame with the panel's own animation or wait.
    co_await NextFrame();
}

Routine BasePanel::CRDisappearProgress() {
    co_await NextFrame();
}

void BasePanel::ForgetPastUse() {
    isVisible = false;
    RemoveAppearListeners();
    RemoveDissappearListeners();
    // The sequences never clear these four; the started and completed lists were emptied by the
    // two calls above.
    for (EventList<>* event : {&onPreAppear, &onPostAppear, &onPreDisappear, &onPostDisappear}) {
        event->Clear();
    }
}

void BasePanel::RemoveAppearListeners() {
    onAppearStarted.Clear();
    onAppearCompleted.Clear();
}

void BasePanel::RemoveDissappearListeners() {
    onDisappearStarted.Clear();
    onDisappearCompleted.Clear();
}

} // namespace KivoGames::PanelSystem
