/*
 * Makes this menu current the first time it is enabled, and starts the game from the background
 * button.
 */
#include "template/ui/menus/home_menu.h"

#include "template/ui/menus/menu_service.h"

namespace KivoGames::MenuSystem {

void HomeMenu::Describe(engine::Fields<HomeMenu>& fields) {
    fields.Base<BaseMenu>();
    fields.Add("backgroundButton", &HomeMenu::backgroundButton).Required();
}

void HomeMenu::OnFirstEnable() {
    // Registers the panel; Show finds the menu through that registry.
    BaseMenu::OnFirstEnable();
    MenuService::Instance()->Show<HomeMenu>();
    backgroundButton->onClick.Add(this, &HomeMenu::OnPlayButtonClick);
}

void HomeMenu::OnPlayButtonClick() {
    // A second tap finds no listener and cannot start the game twice.
    backgroundButton->onClick.Clear();
    GameSystem::GameService::Instance()->StartGame();
}

} // namespace KivoGames::MenuSystem
