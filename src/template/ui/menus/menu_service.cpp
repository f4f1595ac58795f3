/*
 * Follows the game's state: a change picks the first registered menu with that state and starts
 * the routine that swaps it with the current one. A state without a menu leaves the current one as
 * it is.
 */
#include "template/ui/menus/menu_service.h"

namespace KivoGames::MenuSystem {
using engine::Ref;

void MenuService::Initialize() {
    game = GameSystem::GameService::Instance();
    game->OnGameStateChanged.Add(this, &MenuService::OnGameStateChanged);
}

void MenuService::DeInitialize() {
    if (game) {
        game->OnGameStateChanged.Remove(this, &MenuService::OnGameStateChanged);
    }
}

void MenuService::HideAll(bool forceHide) const {
    for (const Ref<IMenu>& menu : Menus()) {
        if (forceHide || menu->IsVisible()) {
            menu->Disappear();
        }
    }
}

void MenuService::Present(Ref<IMenu> menu, Timing duration) {
    // Set even when no menu was found; then nothing is current and no event goes out.
    currentMenu = menu;
    if (menu) {
        menu->Appear(0.0f, duration);
        OnMenuStateChanged(menu);
    }
}

void MenuService::OnGameStateChanged(GameSystem::GameState state) {
    const std::vector<Ref<IMenu>> menus = Menus();
    if (const auto first = std::ranges::find(menus, state, &IMenu::GameState); first != menus.end()) {
        // The template argument is deduced as IMenu, so only the target tells CRShow which class
        // is meant.
        Start(CRShow({}, {}, *first));
    }
}

} // namespace KivoGames::MenuSystem
