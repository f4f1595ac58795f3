#include "devtools/options/optimization_test_debug_options.h"

#include "devtools/options/optimization_test_handler.h"
#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"

namespace Optimization_Test {
using namespace devtools;
using namespace engine;

namespace {

using Handler = OptimizationTestHandler;

Handler::List<SpriteMask> FrameMasks(Handler& handler) {
    Handler::List<SpriteMask> masks;
    for (const auto& container : handler.CompositionContainers()) {
        if (const Ref<SpriteMask> mask = container->Get<SpriteMask>()) {
            masks.push_back(mask);
        }
    }
    return masks;
}

// `group` takes the handler and gives a list of components.

bool IsAnyEnabled(auto group) {
    const Ref<Handler> handler = Handler::Instance();
    return handler && std::ranges::any_of(std::invoke(group, *handler), &Component::IsEnabled);
}

void EnableAll(auto group, bool isEnabled) {
    if (const Ref<Handler> handler = Needed(Handler::Instance())) {
        for (const auto& component : std::invoke(group, *handler)) {
            component->SetEnabled(isEnabled);
        }
    }
}

} // namespace

void OptimizationTestDebugOptions::Describe(Fields<OptimizationTestDebugOptions>& fields) {
    using Self = OptimizationTestDebugOptions;
    const std::string category = "Optimization";
    fields
        .Property("IsCompositionHandlerEnabled", &Self::IsCompositionHandlerEnabled,
                  &Self::SetIsCompositionHandlerEnabled)
        .Mark(ShownAs(category, "Composition Handler"));
    fields
        .Property("IsCompositionContainersEnabled", &Self::IsCompositionContainersEnabled,
                  &Self::SetIsCompositionContainersEnabled)
        .Mark(ShownAs(category, "Composition Containers"));
    fields.Property("IsSpriteSkinsEnabled", &Self::IsSpriteSkinsEnabled, &Self::SetIsSpriteSkinsEnabled)
        .Mark(ShownAs(category, "Sprite Skins"));
    fields.Action("ResetSpriteSkins", &Self::ResetSpriteSkins).Mark(ShownAs(category, "Reset SpriteSkins"));
    fields.Property("IsAnimatorsEnabled", &Self::IsAnimatorsEnabled, &Self::SetIsAnimatorsEnabled)
        .Mark(ShownAs(category, "Animators"));
}

bool OptimizationTestDebugOptions::IsCompositionHandlerEnabled() const {
    const Ref<Handler> handler = Handler::Instance();
    const auto pictures = handler ? handler->CompositionHandler() : nullptr;
    return pictures && pictures->Object().IsActiveSelf();
}

void OptimizationTestDebugOptions::SetIsCompositionHandlerEnabled(bool isEnabled) {
    const Ref<Handler> handler = Needed(Handler::Instance());
    if (const auto pictures = handler ? Needed(handler->CompositionHandler()) : nullptr) {
        pictures->Object().SetActive(isEnabled);
    }
}

bool OptimizationTestDebugOptions::IsCompositionContainersEnabled() const {
    return IsAnyEnabled(FrameMasks);
}

void OptimizationTestDebugOptions::SetIsCompositionContainersEnabled(bool isEnabled) {
    EnableAll(FrameMasks, isEnabled);
}

bool OptimizationTestDebugOptions::IsSpriteSkinsEnabled() const {
    return IsAnyEnabled(&Handler::SpriteSkins);
}

void OptimizationTestDebugOptions::SetIsSpriteSkinsEnabled(bool isEnabled) {
    EnableAll(&Handler::SpriteSkins, isEnabled);
}

void OptimizationTestDebugOptions::ResetSpriteSkins() {
    if (const Ref<Handler> handler = Needed(Handler::Instance())) {
        handler->SetSpriteSkins(std::nullopt);
    }
}

bool OptimizationTestDebugOptions::IsAnimatorsEnabled() const {
    return IsAnyEnabled(&Handler::Animators);
}

void OptimizationTestDebugOptions::SetIsAnimatorsEnabled(bool isEnabled) {
    EnableAll(&Handler::Animators, isEnabled);
}

} // namespace Optimization_Test
