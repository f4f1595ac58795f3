#pragma once

#include "engine/animation/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "template/ui/menus/base_menu.h"

namespace KivoGames::MenuSystem {

/// A menu that ends a game with a bobbing face.
class ResultMenu : public BaseMenu {
public:
    static void Describe(engine::Fields<ResultMenu>& fields);

protected:
    /// Picks a face, stops what the last one did, and gives its object.
    engine::Ref<engine::SceneObject> ShowRandomEmoji();

private:
    std::vector<engine::AssetRef<engine::Sprite>> emojis;
    engine::Ref<engine::Image> emojiImage;
};

/// Celebrates for a moment, then reloads the game scene.
class GameWonMenu final : public ResultMenu {
public:
    static void Describe(engine::Fields<GameWonMenu>& fields);

private:
    void PreAppear() override;
    engine::Routine CRAppearProgress() override;

    std::vector<engine::Ref<engine::ParticleEffect>> conffeties;
};

/// Consoles the player and offers another try.
class GameFailMenu final : public ResultMenu {
public:
    static void Describe(engine::Fields<GameFailMenu>& fields);

    void OnRetryButtonTap();

private:
    void PreAppear() override;
    void SpawnEmoji();

    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> consolationText;
    std::vector<std::string> consolationTexts;
};

} // namespace KivoGames::MenuSystem
