#pragma once

#include "engine/scene/event_list.h"

namespace engine {

/// Lets scene data bind actions to a change of language. A change that it missed while switched off is raised when it
/// is switched on again.
class LanguageTrigger final : public Component {
public:
    static void Describe(Fields<LanguageTrigger>& fields);

    EventList<> onLanguageChanged;

private:
    void OnCreate() override;
    void OnEnable() override { RaiseIfChanged(); }
    void RaiseIfChanged();

    std::string language;
};

} // namespace engine
