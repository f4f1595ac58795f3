#pragma once

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "template/ui/panels/base_panel.h"

namespace KivoGames::PanelSystem {

/// A panel that rests in the object pool between uses. Whatever its last user and its animation did to it, it comes
/// out again as it was made: hidden, with its first looks, its default settings and no listeners from code.
class PooledPanel : public BasePanel, public engine::IPoolable {
public:
    void OnSpawn() override;
    void OnDespawn() override;

protected:
    void Initialize() override;

    /// Puts back what a user may set between taking the panel and showing it.
    virtual void SetDefaults() = 0;
    /// What all its tweens go by.
    virtual engine::TweenId AnimationId() const = 0;

    void ReturnToPool() { engine::Pool().Despawn(&Object()); }

private:
    /// What an animation may change about one object below the panel.
    struct Look {
        explicit Look(engine::SceneObject& source);
        void Restore() const;

        engine::Ref<engine::SceneObject> object;
        bool isActive;
        engine::Vec2 position;
        engine::Vec2 sizeDelta;
        engine::Quat rotation;
        engine::Vec3 scale;
        engine::Color color;
    };

    struct GroupState {
        float alpha;
        bool isInteractable;
        bool blocksTouches;
    };

    std::vector<Look> firstLooks;
    GroupState firstGroup{};
};

} // namespace KivoGames::PanelSystem
