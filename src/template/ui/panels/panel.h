#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/canvas.h"

namespace KivoGames::PanelSystem {

/// A delay or a duration in seconds. Without one, each extension uses its own setting.
using Timing = std::optional<float>;

class IPanelExtension;

/// A piece of UI that comes and goes with an animation. Interfaces that extend it inherit it virtually.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual bool IsInitialized() const = 0;
    /// From the end of an appear to the end of the next disappear.
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;

    virtual engine::Ref<engine::CanvasGroup> CanvasGroup() const = 0;
    virtual engine::Ref<engine::SceneObject> RectTransform() const = 0;
    /// The panels below it, at any depth.
    virtual const std::vector<engine::Ref<IPanel>>& Panels() const = 0;
    /// The extensions on it and below it, those of nested panels too.
    virtual const std::vector<engine::Ref<IPanelExtension>>& Extensions() const = 0;

    // In the order raised. Listeners that code adds to a Started or Completed event are heard for one sequence only.
    virtual engine::EventList<>& OnPreAppear() = 0;
    virtual engine::EventList<>& OnAppearStarted() = 0;
    virtual engine::EventList<>& OnAppearCompleted() = 0;
    virtual engine::EventList<>& OnPostAppear() = 0;
    virtual engine::EventList<>& OnPreDisappear() = 0;
    virtual engine::EventList<>& OnDisappearStarted() = 0;
    virtual engine::EventList<>& OnDisappearCompleted() = 0;
    virtual engine::EventList<>& OnPostDisappear() = 0;

    // Ignored while a sequence of the same direction runs. The panel must be active.
    virtual void Appear() = 0;
    virtual void Appear(float duration) = 0;
    virtual void AppearDelayed(float delay) = 0;
    virtual void Appear(Timing delay, Timing duration) = 0;
    virtual void Disappear() = 0;
    virtual void Disappear(float duration) = 0;
    virtual void DisappearDelayed(float delay) = 0;
    virtual void Disappear(Timing delay, Timing duration) = 0;

    virtual void SetActive(bool isActive = true) = 0;
    virtual void SetInteractible(bool isInteractible = true) = 0;
};

/// Animates one part of a panel while that comes or goes. The panel waits for it.
class IPanelExtension {
public:
    virtual ~IPanelExtension() = default;

    /// The nearest on its object or above.
    virtual engine::Ref<IPanel> Panel() const = 0;
    virtual engine::Ref<engine::CanvasGroup> CanvasGroup() const = 0;
    virtual engine::Ref<engine::SceneObject> RectTransform() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    /// Every panel above it calls this; only the first call counts.
    virtual void Initialize() = 0;
    virtual void Appear(Timing delay = {}, Timing duration = {}) = 0;
    virtual void Disappear(Timing delay = {}, Timing duration = {}) = 0;
};

} // namespace KivoGames::PanelSystem
