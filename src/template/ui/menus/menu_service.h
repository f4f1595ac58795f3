#pragma once

#include "template/ui/menus/base_menu.h"
#include "template/ui/panels/panel_service.h"

namespace KivoGames::MenuSystem {

/// Keeps one menu current, and changes it with the state of the game. A menu takes part once it has been enabled.
class MenuService final : public PanelSystem::CanvasService<MenuService> {
public:
    using Timing = PanelSystem::Timing;

    void Initialize() override;
    void DeInitialize() override;

    /// In the order registered.
    std::vector<engine::Ref<IMenu>> Menus() const { return Registry().GetAll<IMenu>(); }
    engine::Ref<IMenu> CurrentMenu() const { return currentMenu; }
    void SetCurrentMenu(engine::Ref<IMenu> menu) { currentMenu = menu; }
    static bool IsNull(engine::Ref<IMenu> menu) { return !menu; }

    /// The current menu begins to disappear after `delay`; the new one begins to appear at the end of this frame.
    template <class T>
    void Show(Timing delay = {}, Timing duration = {}) {
        Start(CRShow<T>(delay, duration, {}));
    }

    /// Only when the current menu is a `T`, which stays current.
    template <class T>
    void Hide(Timing delay = {}, Timing duration = {}) {
        Start(CRHide<T>(delay, duration, {}));
    }

    /// The last menu that is a `T`; given a target, the last of exactly that one's class.
    template <class T>
    engine::Ref<T> Get(engine::Ref<T> targetMenu = {}) const {
        const T* const target = targetMenu.Get();
        return Registry().Get<T>([&](T& menu) { return !target || typeid(menu) == typeid(*target); });
    }

    template <class T>
    bool IsVisible() const {
        return Registry().IsVisible<T>();
    }
    bool IsAnyVisible() const { return Registry().IsAnyVisible<IMenu>(); }
    /// With `forceHide`, also those that are not visible.
    void HideAll(bool forceHide = false) const;

    engine::Event<engine::Ref<IMenu>> OnMenuStateChanged;

private:
    static PanelSystem::PanelService& Registry() { return *PanelSystem::PanelService::Instance(); }

    template <class T>
    engine::Routine CRShow(Timing delay, Timing duration, engine::Ref<T> targetMenu) {
        if (const IMenu* const current = currentMenu.Get()) {
            const T* const target = targetMenu.Get();
            if (typeid(*current) == (target ? typeid(*target) : typeid(T))) {
                co_return;
            }
            currentMenu->Disappear(delay, {});
        }
        co_await engine::EndOfFrame();
        Present(Get<T>(targetMenu), duration);
    }

    template <class T>
    engine::Routine CRHide(Timing delay, Timing duration, engine::Ref<T> targetMenu) const {
        if (const engine::Ref<T> menu = Get<T>(targetMenu); menu && currentMenu.As<T>()) {
            menu->Disappear(delay, duration);
        }
        co_return;
    }

    void Present(engine::Ref<IMenu> menu, Timing duration);
    void OnGameStateChanged(GameSystem::GameState state);

    engine::Ref<IMenu> currentMenu;
    engine::Ref<GameSystem::GameService> game;
};

} // namespace KivoGames::MenuSystem
