#pragma once

#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/image.h"
#include "framework/services_fwd.h"

namespace KivoGames::Framework::Popup {

class KivoPopupFactory;

/// The base of the framework's own popups, which need none of the game's panel system. Their templates are stored
/// inactive, since the handler activates a popup only when its delay is over.
class KivoPopup : public engine::Component, public engine::IInjectable {
public:
    using Factory = KivoPopupFactory;

    static void Describe(engine::Fields<KivoPopup>& fields);

    static float EaseOutSine(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);

    /// A subclass that needs more calls this one first.
    void Inject(engine::Container& container) override;

    /// Plays the entrance.
    void Show(float animationDuration);
    /// Fires the close signal, then destroys the popup at once.
    void Close();
    void OnFadeUpdate(float newAlpha) { background->color.a = newAlpha; }

    std::shared_ptr<Rating::RatingService> RatingService;
    std::shared_ptr<Analytics::KivoAnalytics> KivoAnalytics;
    std::shared_ptr<Notification::NotificationService> NotificationService;

protected:
    /// The subclass's set-up, before the popup's first frame.
    virtual void Init() = 0;

    std::shared_ptr<engine::SignalBus> signalBus;

private:
    void OnStart() final;
    engine::SceneObject& Content() const { return popupContent ? *popupContent : Object(); }
    engine::Routine ScaleAnimation(float from, float to, float duration);
    engine::Routine FadeAnimation(float from, float to, float duration);

    engine::Ref<engine::Image> background;
    engine::Ref<engine::SceneObject> popupContent;
};

/// Fired while the popup still exists.
struct KivoPopupOnCloseSignal {
    engine::Ref<Popup::KivoPopup> KivoPopup;
};

/// Makes injected copies of popup templates.
class KivoPopupFactory {
public:
    explicit KivoPopupFactory(engine::Container& source) : container(source.weak_from_this()) {}

    engine::Ref<KivoPopup> Create(engine::Ref<KivoPopup> popupTemplate) const {
        return std::shared_ptr(container)->Instantiate(popupTemplate);
    }

private:
    std::weak_ptr<engine::Container> container;
};

} // namespace KivoGames::Framework::Popup
