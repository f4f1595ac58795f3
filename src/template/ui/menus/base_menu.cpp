/*
 * Opens a menu's game state to scene data, on top of the fields of its panel base.
 */
#include "template/ui/menus/base_menu.h"

namespace KivoGames::MenuSystem {

void BaseMenu::Describe(engine::Fields<BaseMenu>& fields) {
    fields.Base<BasePanel>();
    fields.Add("gameState", &BaseMenu::gameState);
}

} // namespace KivoGames::MenuSystem
