#pragma once

#include "template/ui/panels/canvas_service.h"

#include <ranges>

namespace KivoGames::PanelSystem {

/// Knows every panel from its first enabling to its destruction, active or not, and copies new ones from templates.
/// Among panels of one class, the one that registered last is meant.
class PanelService final : public CanvasService<PanelService> {
public:
    static void Describe(engine::Fields<PanelService>& fields);

    const std::vector<engine::Ref<BasePanel>>& PanelTemplates() const { return panelTemplates; }
    /// In the order registered.
    const std::vector<engine::Ref<IPanel>>& Panels() const { return panels; }

    void Add(engine::Ref<IPanel> panel);
    void Remove(engine::Ref<IPanel> panel) { std::erase(panels, panel); }

    /// A hidden copy of `original`, or of the first template that is a `T`. Empty when there is neither, and when the
    /// copy of `original` is not a `T`, though the copy stays.
    template <class T>
    engine::Ref<T> Create(engine::Ref<engine::Canvas> target = {}, engine::Ref<IPanel> original = {}) {
        const engine::Ref<BasePanel> chosen = original ? original.Cast<BasePanel>() : FirstOf<T>(panelTemplates);
        return chosen ? CopyOnto<T>(target, chosen) : nullptr;
    }
    template <class T>
    engine::Ref<T> Create(engine::Ref<IPanel> original) {
        return Create<T>({}, original);
    }

    /// The last `T` that passes the test.
    template <class T>
    engine::Ref<T> Get(engine::FunctionRef<bool(T&)> passes = [](T&) { return true; }) const {
        for (const engine::Ref<IPanel>& panel : std::views::reverse(panels)) {
            if (const engine::Ref<T> match = panel.As<T>(); match && passes(*match)) {
                return match;
            }
        }
        return {};
    }

    template <class T>
    std::vector<engine::Ref<T>> GetAll() const {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<IPanel>& panel : panels) {
            if (const engine::Ref<T> match = panel.As<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    template <class T>
    bool IsVisible() const {
        const engine::Ref<T> panel = Get<T>();
        return panel && panel->IsVisible();
    }

    template <class T>
    bool IsAnyVisible() const {
        return static_cast<bool>(Get<T>([](T& panel) { return panel.IsVisible(); }));
    }

    /// It creates no panel.
    template <class T>
    void Show(Timing delay = {}, Timing duration = {}) const {
        if (const engine::Ref<T> panel = Get<T>()) {
            panel->Appear(delay, duration);
        }
    }

    template <class T>
    void Hide(Timing delay = {}, Timing duration = {}) const {
        if (const engine::Ref<T> panel = Get<T>()) {
            panel->Disappear(delay, duration);
        }
    }

private:
    std::vector<engine::Ref<BasePanel>> panelTemplates;
    std::vector<engine::Ref<IPanel>> panels;
};

} // namespace KivoGames::PanelSystem
