#pragma once

#include "engine/ui/button.h"
#include "template/ui/menus/base_menu.h"

namespace KivoGames::MenuSystem {

/// Starts the game at the first tap. It shows itself, since the game is ready before anyone listens.
class HomeMenu final : public BaseMenu {
public:
    static void Describe(engine::Fields<HomeMenu>& fields);

    void OnPlayButtonClick();

private:
    void OnFirstEnable() override;

    engine::Ref<engine::Button> backgroundButton;
};

} // namespace KivoGames::MenuSystem
