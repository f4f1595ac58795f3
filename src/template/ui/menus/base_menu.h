#pragma once

#include "template/services/game_service.h"
#include "template/ui/panels/base_panel.h"

namespace KivoGames::MenuSystem {

/// A panel that belongs to one state of the game.
class IMenu : public virtual PanelSystem::IPanel {
public:
    virtual GameSystem::GameState GameState() const = 0;
};

/// A menu whose state is given in scene data.
class BaseMenu : public PanelSystem::BasePanel, public IMenu {
public:
    static void Describe(engine::Fields<BaseMenu>& fields);

    GameSystem::GameState GameState() const override { return gameState; }

private:
    GameSystem::GameState gameState = GameSystem::GameState::Ready;
};

// Menus that are all data.

class GamePlayMenu final : public BaseMenu {};
class PauseMenu final : public BaseMenu {};

} // namespace KivoGames::MenuSystem
