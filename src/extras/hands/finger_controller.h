#pragma once

#include "extras/hands/shadowed_hand.h"
#include "template/save/savable.h"

namespace KivoGames::MarketingSystem {

/// A hand that follows the pointer and presses with it, so that a screen recording shows where the player touches.
/// Its settings are saved, and each takes effect as it is set.
class FingerController final : public engine::Component, public SaveSystem::ISavable {
public:
    static void Describe(engine::Fields<FingerController>& fields);

    float Scale() const { return scale; }
    void SetScale(float value) { Change(scale, value); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { Change(isActive, value); }
    /// The hand shows all the time instead of only while the pointer is down.
    bool IsAlwaysActive() const { return isAlwaysActive; }
    void SetIsAlwaysActive(bool value) { Change(isAlwaysActive, value); }
    /// It wraps around the number of sprites. A negative one shows no hand.
    int ImageIndex() const { return Wrapped(imageIndex); }
    void SetImageIndex(int value) { Change(imageIndex, Wrapped(value)); }

    void Load() override;
    void Save() override;
    void SetDefaults() override {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        OnSettingsChanged();
    }
    int Wrapped(int index) const;
    void Initialize();
    void OnSettingsChanged();
    void FollowPointer();

    /// Ends the running animation and begins an empty one.
    engine::Sequence NewAnimation();
    void DownAnim();
    void UpAnim();
    void ShowHand();
    void HideHand();

    std::vector<engine::AssetRef<engine::Sprite>> handSprites;
    ShadowedHand hand;
    /// These two stand at the screen's corners.
    engine::Ref<engine::SceneObject> screenPosBottomLeft;
    engine::Ref<engine::SceneObject> screenPosTopRight;

    float scale = 1;
    float rotation = 0;
    bool isActive = false;
    bool isAlwaysActive = false;
    int imageIndex = 0;
    /// Until then the fields hold defaults, which must not replace the saved settings.
    bool isLoaded = false;
};

} // namespace KivoGames::MarketingSystem
