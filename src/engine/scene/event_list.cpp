/*
 * Binds events to actions named in data and performs them when the event fires. Reading resolves
 * each action's name to a component and checks its argument, so a wrong name or type fails at
 * loading and not at the event. The finished list is shared and constant: reading and copying
 * build a new one and swap it in. Invoke can therefore walk its list while an action replaces it.
 */
#include "engine/scene/event_list.h"

#include <fmt/core.h>

namespace engine {
namespace {

// When several components have the action, the first in the object's order performs it.
Component* FindPerformer(const SceneObject& object, std::string_view action) {
    for (const auto& component : object.Components()) {
        if (component->Class().describe().FindAction(action)) {
            return component.get();
        }
    }
    return nullptr;
}

// A given target is searched alone, with no climb to its parents. Without one, the search starts
// at the object being read and goes up, so the nearest object with such an action wins.
Component& FindTarget(const Reader& call, const Reader& action) {
    if (const std::optional<Reader> target = call.Find("target")) {
        const auto object = ReadValue<Ref<SceneObject>>(*target);
        if (Component* const component = object ? FindPerformer(*object, action.String()) : nullptr) {
            return *component;
        }
    } else {
        for (Ref<SceneObject> object = call.Context().object; object; object = object->Parent()) {
            if (Component* const component = FindPerformer(*object, action.String())) {
                return *component;
            }
        }
    }
    action.Fail(fmt::format("no component there has the action \"{}\"", action.String()));
}

} // namespace

BoundCalls::Call BoundCalls::ReadCall(const Reader& reader, const std::type_info& eventArgument) {
    reader.ForEachMember([](std::string_view key, const Reader& value) {
        if (key != "action" && key != "target" && key != "argument") {
            value.Fail("a call has no such key");
        }
    });
    const Reader action = reader.Member("action");
    Call call{&FindTarget(reader, action)};
    // Never null, since FindTarget returns only a component that has this action.
    call.action = call.target->Class().describe().FindAction(action.String());

    const ValueType* type = call.action->argumentType;
    // An argument in the data takes precedence over the event's own.
    if (const std::optional<Reader> argument = reader.Find("argument")) {
        if (!type) {
            argument->Fail("the action takes no argument");
        }
        call.argument = type->make();
        type->read(call.argument.get(), *argument);
    } else if (type && type->id != eventArgument) {
        reader.Fail(fmt::format("the action needs an argument of type {}", TypeName(type->id)));
    }
    return call;
}

void BoundCalls::Read(const Reader& reader, const std::type_info& eventArgument) {
    // Filled completely before it replaces the old list, so a failure midway leaves the earlier
    // calls in place.
    std::vector<Call> read;
    reader.ForEachItem([&](const Reader& item) { read.push_back(ReadCall(item, eventArgument)); });
    calls = std::make_shared<const std::vector<Call>>(std::move(read));
}

void BoundCalls::CopyFrom(const BoundCalls& original, const CopyMap& copies) {
    if (!original.calls) {
        calls.reset();
        return;
    }
    std::vector<Call> copied;
    for (const Call& from : *original.calls) {
        Call& to = copied.emplace_back(from);
        CopyValue(to.target, from.target, copies);
        // The copied call still refers to the original's argument, so it gets one of its own, made
        // and copied by the action's argument type.
        if (from.argument) {
            to.argument = from.action->argumentType->make();
            from.action->argumentType->copy(to.argument.get(), from.argument.get(), copies);
        }
    }
    calls = std::make_shared<const std::vector<Call>>(std::move(copied));
}

void BoundCalls::Invoke(const void* eventArgument) const {
    // Holding the list keeps it and its arguments alive even if an action replaces these calls or
    // destroys their owner.
    if (const auto held = calls) {
        for (const Call& call : *held) {
            // A call whose target is gone is skipped, and the rest still run.
            if (call.target) {
                // Members gives the address of the complete object, not of its Component part, and
                // the action is invoked on that.
                call.action->invoke(call.target->Members().object, call.argument ? call.argument.get() : eventArgument);
            }
        }
    }
}

} // namespace engine
