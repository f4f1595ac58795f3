/*
 * Exposes the settings of the gesture that a component holds as named properties, and registers
 * one component type for each kind. Describe adds the settings that the kinds share, then overload
 * resolution picks the AddOwnSettings for its kind.
 */
#include "engine/input/gestures.h"

namespace engine {
namespace {

// DeclaredIn is deduced apart from Kind because a pointer to member names the declaring class:
// maxTouches is an int of Gesture, even in a TapGesture. The gesture is looked up at each access,
// so the holder's pointer must not be null.
template <class Kind, class Value, class DeclaredIn>
void AddSetting(Fields<GestureComponent<Kind>>& fields, std::string_view name, Value DeclaredIn::*setting) {
    fields.Property(
        name, [setting](GestureComponent<Kind>& holder) { return *holder.gesture.*setting; },
        [setting](GestureComponent<Kind>& holder, Value value) { *holder.gesture.*setting = value; });
}

void AddOwnSettings(Fields<GestureComponent<TapGesture>>& fields) {
    AddSetting(fields, "thresholdSeconds", &TapGesture::thresholdSeconds);
    AddSetting(fields, "thresholdUnits", &TapGesture::thresholdUnits);
    AddSetting(fields, "reportsBegin", &TapGesture::reportsBegin);
}

void AddOwnSettings(Fields<GestureComponent<PanGesture>>& fields) {
    AddSetting(fields, "thresholdUnits", &PanGesture::thresholdUnits);
    AddSetting(fields, "restartSeconds", &PanGesture::restartSeconds);
    AddSetting(fields, "restartSpeed", &PanGesture::restartSpeed);
}

void AddOwnSettings(Fields<GestureComponent<PinchGesture>>& fields) {
    AddSetting(fields, "zoomSpeed", &PinchGesture::zoomSpeed);
    AddSetting(fields, "thresholdUnits", &PinchGesture::thresholdUnits);
}

void AddOwnSettings(Fields<GestureComponent<LongPressGesture>>& fields) {
    AddSetting(fields, "minimumSeconds", &LongPressGesture::minimumSeconds);
}

void AddOwnSettings(Fields<GestureComponent<SwipeGesture>>& fields) {
    AddSetting(fields, "minimumUnits", &SwipeGesture::minimumUnits);
    AddSetting(fields, "minimumSpeed", &SwipeGesture::minimumSpeed);
    AddSetting(fields, "endsWithTouch", &SwipeGesture::endsWithTouch);
}

// The fold makes one AddAs call for each kind, in the order listed.
template <class... Kinds>
void Register(TypeRegistry& types) {
    (types.AddAs<GestureComponent<Kinds>>(TypeName<Kinds>() + "Component"), ...);
}

} // namespace

template <class Kind>
void GestureComponent<Kind>::Describe(Fields<GestureComponent>& fields) {
    AddSetting(fields, "maxTouches", &Gesture::maxTouches);
    AddSetting(fields, "runsWithOthers", &Gesture::runsWithOthers);
    AddOwnSettings(fields);
}

// The body of Describe is visible only in this file, so these lines provide it to the others. A
// new kind needs a line here, an AddOwnSettings overload and a place in the list below.
template class GestureComponent<TapGesture>;
template class GestureComponent<PanGesture>;
template class GestureComponent<PinchGesture>;
template class GestureComponent<LongPressGesture>;
template class GestureComponent<SwipeGesture>;

void RegisterGestureComponents(TypeRegistry& types) {
    Register<TapGesture, PanGesture, PinchGesture, LongPressGesture, SwipeGesture>(types);
}

} // namespace engine
