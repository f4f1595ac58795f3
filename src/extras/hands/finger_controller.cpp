/*
 * Keeps a picture of a hand under the pointer and animates it on press and release. Settings are
 * loaded at the start and written back on destruction; in between, each setter runs
 * OnSettingsChanged, which applies all of them again. A hand that is always active only scales
 * with the pointer, while otherwise it also fades in and out. The animations carry the hand image
 * as their id, so a new one replaces the one still running.
 */
#include "extras/hands/finger_controller.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "template/save/save_service.h"

namespace KivoGames::MarketingSystem {

using namespace engine;
using SaveSystem::SavedAs;
using SaveSystem::SaveService;

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESS_SECONDS = 0.2f;
/// As a fraction of the hand's size.
constexpr float SHADOW_DISTANCE = 0.045f;

} // namespace

void FingerController::Describe(Fields<FingerController>& fields) {
    fields.Add("handSprites", &FingerController::handSprites);
    fields.Add("hand", &FingerController::hand).Required();
    fields.Add("screenPosBottomLeft", &FingerController::screenPosBottomLeft).Required();
    fields.Add("screenPosTopRight", &FingerController::screenPosTopRight).Required();
    // The keys identify the stored values, so a renamed key would no longer find what was saved
    // under the old one.
    fields.Add("scale", &FingerController::scale).Mark(SavedAs("Kivo.Marketing.FingerController.Scale"));
    fields.Add("rotation", &FingerController::rotation).Mark(SavedAs("Kivo.Marketing.FingerController.Rotation"));
    fields.Add("isActive", &FingerController::isActive).Mark(SavedAs("Kivo.Marketing.FingerController.IsActive"));
    fields.Add("isAlwaysActive", &FingerController::isAlwaysActive)
        .Mark(SavedAs("Kivo.Marketing.FingerController.IsAlwaysActive"));
    fields.Add("imageIndex", &FingerController::imageIndex).Mark(SavedAs("Kivo.Marketing.FingerController.ImageIndex"));
}

void FingerController::Load() {
    SaveService::Instance()->Load(this);
    isLoaded = true;
}

void FingerController::Save() {
    SaveService::Instance()->Save(this);
}

void FingerController::OnStart() {
    // Loading comes first, because Initialize applies the loaded settings.
    Load();
    Initialize();
}

void FingerController::OnDestroy() {
    // The services may be gone before this object when everything is torn down, and Save uses its
    // service without a check.
    if (isLoaded && Kivo::HasInstance() && SaveService::Instance()) {
        Save();
    }
}

void FingerController::Initialize() {
    OnSettingsChanged();
    if (isActive && isAlwaysActive) {
        ShowHand();
    }
}

int FingerController::Wrapped(int index) const {
    // The check avoids a division by zero. The remainder keeps its sign: with four sprites, 5
    // becomes 1, while -1 stays -1 and selects no sprite.
    return handSprites.empty() ? index : index % static_cast<int>(handSprites.size());
}

void FingerController::OnSettingsChanged() {
    Object().SetActive(isActive);
    // A fade or press still running would overwrite the alpha and the scale set below.
    KillTweens(hand.handImage);
    hand.SetVisible(isActive && isAlwaysActive);

    // ImageIndex wraps on reading too, so a saved index stays within a list that has become
    // shorter.
    const AssetRef<Sprite> sprite = handSprites.empty() || ImageIndex() < 0 ? nullptr : handSprites[ImageIndex()];
    for (const Ref<Image>& image : {hand.handImage, hand.shadowImage}) {
        image->sprite = sprite;
        // Without a sprite it would be drawn as a box.
        image->SetEnabled(sprite != nullptr);
    }
    // Needs the new sprites in place, since it takes the size and the pivot from them.
    hand.FitToSprites();
    hand.SetScale(scale);
    hand.SetRotation(rotation);
}

void FingerController::OnUpdate() {
    if (Input().WasPointerPressed()) {
        isAlwaysActive ? DownAnim() : ShowHand();
    }
    // Handled after the press, so that when both fall in one frame the release animation is the
    // one that remains.
    if (Input().WasPointerReleased()) {
        isAlwaysActive ? UpAnim() : HideHand();
    }
    // A hand that is not always active stays where the pointer left it while it fades out.
    if (isAlwaysActive || Input().IsPointerHeld()) {
        FollowPointer();
    }
}

void FingerController::FollowPointer() {
    // On a screen of 1080 by 1920, a pointer at (540, 480) gives (0.5, 0.25), which is then mixed
    // between the two corner objects. The clamp holds a pointer outside the screen at its edge.
    const Vec2 fraction = glm::clamp(Input().PointerPosition() / Vec2(Device().screenSize), 0.0f, 1.0f);
    const Vec3 place(glm::mix(Vec2(screenPosBottomLeft->Position()), Vec2(screenPosTopRight->Position()), fraction), 0);
    SceneObject& finger = hand.handImage->Object();
    SceneObject& shadow = hand.shadowImage->Object();
    finger.SetPosition(place);
    shadow.SetPosition(place);
    // Starts from the place set just above, so the offset does not add up over the frames. A hand
    // 200 wide at scale 1 shifts its shadow by 9.
    shadow.SetLocalPosition(shadow.LocalPosition() - Vec3(finger.Size() * SHADOW_DISTANCE * scale, 0));
}

Sequence FingerController::NewAnimation() {
    KillTweens(hand.handImage);
    const Sequence animation(this);
    animation.Id(hand.handImage);
    return animation;
}

void FingerController::DownAnim() {
    // Each press starts from full size, even if the last release has not finished.
    hand.handImage->Object().SetLocalScale(scale);
    hand.AppendScale(NewAnimation(), PRESSED_SCALE * scale, PRESS_SECONDS);
}

void FingerController::UpAnim() {
    // Starts from the current scale, so after a quick tap the hand grows back from wherever the
    // press had got to.
    hand.AppendScale(NewAnimation(), scale, PRESS_SECONDS);
}

void FingerController::ShowHand() {
    hand.handImage->Object().SetLocalScale(scale);
    const Sequence animation = NewAnimation();
    hand.AppendFade(animation, true);
    // Follows the fade: the hand takes 0.15 seconds to appear and then 0.2 to press.
    hand.AppendScale(animation, PRESSED_SCALE * scale, PRESS_SECONDS);
}

void FingerController::HideHand() {
    const Sequence animation = NewAnimation();
    hand.AppendScale(animation, scale, PRESS_SECONDS);
    hand.AppendFade(animation, false);
}

} // namespace KivoGames::MarketingSystem
