#pragma once

#include "engine/scene/object_pool.h"
#include "template/ui/panels/panel_service.h"

namespace KivoGames::PanelSystem {

/// The base of a `Service` that hands out pooled panels of one kind: those that derive from `Base`, which implements
/// `Interface`. `Service::KIND` names them in messages.
template <class Service, class Interface, class Base>
class PooledPanelService : public CanvasService<Service> {
public:
    /// A hidden panel from the pool, in front of all else on its canvas: `target`, or the service's own, or the panel
    /// service's. It is a copy of `original` or of the first template that is a `T`; empty when there is neither.
    template <std::derived_from<Interface> T>
    engine::Ref<T> Create(engine::Ref<engine::Canvas> target = {}, engine::Ref<Interface> original = {}) {
        const engine::Ref<Base> chosen =
            original ? original.template Cast<Base>() : this->template FirstOf<T>(templates);
        if (!chosen) {
            engine::LogError("The {} template {} cannot be found in the template list of {}. Please add it there.",
                             Service::KIND, engine::TypeName<T>(), engine::TypeName<Service>());
            return {};
        }
        if (!target) {
            target = this->Canvas() ? this->Canvas() : PanelService::Instance()->Canvas();
        }
        const engine::Ref<T> copy = engine::Pool().Spawn(chosen, &target->Object()).template Cast<T>();
        if (copy) {
            copy->RectTransform()->SetAsLastSibling();
        }
        return copy;
    }

protected:
    std::vector<engine::Ref<Base>> templates;

private:
    PooledPanelService() = default;
    friend Service;
};

} // namespace KivoGames::PanelSystem
