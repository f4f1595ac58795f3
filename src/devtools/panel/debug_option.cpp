/*
 * Turns the marked members of a described object into panel rows. OptionsOf finds the marks and
 * makes the rows, and a Bind overload gives each row the closures that reach the object. Refresh
 * and Apply then work through those closures alone, with values carried as doubles. The closures
 * hold the object by plain pointer and the member by reference, so both must outlive the rows.
 */
#include "devtools/panel/debug_option.h"

#include <fmt/core.h>

#include <cmath>

namespace devtools {
using namespace engine;

namespace {

constexpr int STEPS_IN_A_RANGE = 20;

template <class V>
bool BindAs(DebugOption::Kind kind, DebugOption& option, const Field& field, void* object) {
    if (!field.Is<V>()) {
        return false;
    }
    option.kind = kind;
    option.min = std::numeric_limits<V>::lowest();
    option.max = std::numeric_limits<V>::max();
    // For an integer, digits10 leaves out the last, partly usable digit: an int gives 9 + 1 = 10,
    // enough for 2147483647, while a float gives 6.
    option.digits = std::numeric_limits<V>::digits10 + (std::integral<V> ? 1 : 0);
    option.read = [&field, object] { return field.Get<V>(object); };
    option.write = [&field, object](double value) { field.Set(object, static_cast<V>(value)); };
    return true;
}

/// An enumeration's own type is not known here, so its values come and go by name, as they do in data.
bool BindAsChoice(DebugOption& option, const Field& field, void* object) {
    if (field.type->choices.empty()) {
        return false;
    }
    option.kind = DebugOption::Kind::Choice;
    option.choices = field.type->choices;
    // Apply clamps to this, which keeps the index in write within the list: three choices allow 0
    // to 2.
    option.max = static_cast<double>(option.choices.size() - 1);
    option.read = [&field, object] {
        const auto json = ParseJson(Writer::Text([&](Writer writer) { field.Write(object, writer); }), field.Name());
        return Reader(*json, {field.Name()}).OneOf(field.type->choices);
    };
    option.write = [&field, object](double position) {
        const std::string_view choice = field.type->choices[static_cast<std::size_t>(position)];
        const auto json = ParseJson(Writer::Text([&](Writer writer) { writer.String(choice); }), field.Name());
        field.Read(object, Reader(*json, {field.Name()}));
    };
    return true;
}

void Bind(DebugOption& option, const Field& field, void* object) {
    using enum DebugOption::Kind;
    if (!BindAs<bool>(Switch, option, field, object) && !BindAs<int>(Number, option, field, object) &&
        !BindAs<float>(Number, option, field, object) && !BindAs<double>(Number, option, field, object) &&
        !BindAsChoice(option, field, object)) {
        throw std::logic_error(fmt::format("The debug panel cannot show the type of \"{}\".", field.Name()));
    }
    if (const NumberRange* range = field.FindMark<NumberRange>()) {
        option.min = range->min;
        option.max = range->max;
        // A range of 0 to 100 steps by 100 / 20 = 5. An int range of 0 to 10 would give 0.5, which
        // the cast back to int would lose, so it is raised to 1.
        option.step = std::max((range->max - range->min) / STEPS_IN_A_RANGE, field.Is<int>() ? 1.0 : 0.0);
    }
}

void Bind(DebugOption& option, const Action& action, void* object) {
    if (action.argumentType) {
        throw std::logic_error(fmt::format("The debug panel has no argument to give to \"{}\".", action.Name()));
    }
    option.write = [&action, object](double) { action.invoke(object, nullptr); };
}

} // namespace

void DebugOption::Refresh() {
    if (read) {
        value = read();
    }
}

void DebugOption::Apply(double wanted) const {
    // The clamp would let NaN through, and casting that to an int or an index is undefined. A
    // button has min and max at 0, so its write gets 0 and ignores it.
    if (std::isfinite(wanted)) {
        write(std::clamp(wanted, min, max));
    }
}

std::vector<DebugOption> OptionsOf(Described container) {
    std::vector<DebugOption> options;
    const auto addMarked = [&](const auto& member) {
        if (const ShownAs* shown = member.template FindMark<ShownAs>()) {
            options.push_back({.name = member.Name(),
                               .label = shown->label.empty() ? member.Name() : shown->label,
                               .category = shown->category});
            Bind(options.back(), member, container.object);
        }
    };
    // Fields go first, so within one container values stand above buttons under a shared heading.
    std::ranges::for_each(container.description.fields, addMarked);
    std::ranges::for_each(container.description.actions, addMarked);
    return options;
}

} // namespace devtools
