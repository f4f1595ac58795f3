#pragma once

#include "engine/input/gesture.h"
#include "template/services/base_service.h"

namespace KivoGames::InputService {

/// Turns four common gestures into plain events. A gesture component on its object or below it replaces the default
/// recogniser of its kind. The events carry the position on the screen; those of a swipe, the distance travelled.
class InputService final : public BaseService<InputService> {
public:
    using GestureEvent = engine::Event<engine::Vec2>;

    static void Describe(engine::Fields<InputService>& fields);

    void Initialize() override;

    /// The switch of the events, not that of the component. The recognisers run either way.
    bool IsEnabled() const { return isListening; }
    void SetIsEnabled(bool enabled) { isListening = enabled; }
    void Enable() { isListening = true; }
    void Disable() { isListening = false; }

    /// Each takes the recogniser of a gesture component of its kind on the object or below it, or else makes one,
    /// and registers it.
    void CreateTapGesture();
    void CreatePanGesture();
    void CreateLongPressGesture();
    /// Its recogniser runs beside all others and ends with the touch.
    void CreateSwipeGesture();

    std::shared_ptr<engine::TapGesture> TapGesture;
    std::shared_ptr<engine::PanGesture> PanGesture;
    std::shared_ptr<engine::LongPressGesture> LongPressGesture;
    std::shared_ptr<engine::SwipeGesture> SwipeGesture;

    GestureEvent OnTap;
    GestureEvent OnPanBegan;
    GestureEvent OnPanExecuting;
    GestureEvent OnPanEnded;
    GestureEvent OnLongPressBegan;
    GestureEvent OnLongPressExecuting;
    GestureEvent OnLongPressEnded;
    GestureEvent OnSwipeUp;
    GestureEvent OnSwipeRight;
    GestureEvent OnSwipeDown;
    GestureEvent OnSwipeLeft;

private:
    template <class Kind>
    std::shared_ptr<Kind> CreateGesture(void (InputService::*report)(const engine::Gesture&) const);

    void ReportTap(const engine::Gesture& tap) const;
    void ReportPan(const engine::Gesture& pan) const;
    void ReportLongPress(const engine::Gesture& press) const;
    void ReportSwipe(const engine::Gesture& swipe) const;

    bool isListening = true;
};

} // namespace KivoGames::InputService
