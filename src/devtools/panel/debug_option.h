#pragma once

#include "engine/data/fields.h"

namespace devtools {

/// Says under which heading the panel lists a described property or action, and under which label.
struct ShownAs : engine::FieldMark {
    /// Without a label, the member's name is shown.
    explicit ShownAs(std::string heading, std::string displayName = {})
        : category(std::move(heading)), label(std::move(displayName)) {}

    std::string category;
    std::string label;
};

/// The values that the panel lets a number take.
struct NumberRange : engine::FieldMark {
    NumberRange(double least, double most) : min(least), max(most) {}

    double min;
    double max;
};

/// One row of the panel. Every kind of value travels as a number: a switch is 0 or 1, a choice is its position.
struct DebugOption {
    enum class Kind { Switch, Number, Choice, Button };

    /// Reads `value` anew.
    void Refresh();
    /// Presses a button, or writes a value as near to this one as the option allows.
    void Apply(double wanted = 0) const;

    Kind kind = Kind::Button;
    std::string name;
    std::string label;
    std::string category;
    std::span<const std::string_view> choices;

    double value = 0;
    double min = 0;
    double max = 0;
    double step = 1;
    /// How many of a number's digits mean something.
    int digits = 0;

    std::function<double()> read;
    std::function<void(double)> write;
};

/// The members that carry a ShownAs mark. The container must outlive them. Throws for a type that no row can show.
std::vector<DebugOption> OptionsOf(engine::Described container);

} // namespace devtools
