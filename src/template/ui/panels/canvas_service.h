#pragma once

#include "engine/scene/templates.h"
#include "template/services/base_service.h"
#include "template/ui/panels/base_panel.h"

namespace KivoGames::PanelSystem {

/// The base of a service that puts panels on a canvas: the one on its own object, unless it is given another.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): PooledPanelService derives from it too, not only T
class CanvasService : public BaseService<T> {
public:
    engine::Ref<engine::Canvas> Canvas() const {
        return canvas ? canvas : this->Object().template Get<engine::Canvas>();
    }
    void SetCanvas(engine::Ref<engine::Canvas> value) { canvas = value; }

protected:
    /// The first of `templates` that is a `Kind`.
    template <class Kind, class Base>
    static engine::Ref<Base> FirstOf(const std::vector<engine::Ref<Base>>& templates) {
        const auto match = std::ranges::find_if(
            templates, [](const engine::Ref<Base>& entry) { return static_cast<bool>(entry.template As<Kind>()); });
        return match == templates.end() ? nullptr : *match;
    }

    /// A hidden copy of a panel, in front of all else on `target` or, without one, on the service's canvas. It is
    /// given as a `Kind`, or as none when it is not one, though the copy stays.
    template <class Kind>
    engine::Ref<Kind> CopyOnto(engine::Ref<engine::Canvas> target, engine::Ref<BasePanel> original) const {
        const engine::Ref<BasePanel> copy = engine::Instantiate(original, &(target ? target : Canvas())->Object());
        if (copy) {
            copy->Object().SetAsLastSibling();
        }
        return copy.template As<Kind>();
    }

private:
    engine::Ref<engine::Canvas> canvas;
};

} // namespace KivoGames::PanelSystem
