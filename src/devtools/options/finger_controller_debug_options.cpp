#include "devtools/options/finger_controller_debug_options.h"

#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"
#include "extras/hands/marketing_service.h"

using namespace devtools;
using namespace engine;
using namespace KivoGames::MarketingSystem;

namespace {

Ref<FingerController> Finger() {
    const Ref<MarketingService> marketing = FindService<MarketingService>();
    return marketing ? marketing->Finger() : nullptr;
}

template <class V>
V Read(V (FingerController::*get)() const, V withoutOverlay) {
    const Ref<FingerController> finger = Finger();
    return finger ? std::invoke(get, *finger) : withoutOverlay;
}

template <class V>
void Write(void (FingerController::*set)(V), V value) {
    if (const Ref<FingerController> finger = Needed(Finger())) {
        std::invoke(set, *finger, value);
    }
}

} // namespace

void FingerControllerDebugOptions::Describe(Fields<FingerControllerDebugOptions>& fields) {
    using Self = FingerControllerDebugOptions;
    const std::string category = "Finger Controller";
    fields.Property("IsHandActive", &Self::IsHandActive, &Self::SetIsHandActive)
        .Mark(ShownAs(category, "Is Hand Active"));
    fields.Property("IsHandAlwaysActive", &Self::IsHandAlwaysActive, &Self::SetIsHandAlwaysActive)
        .Mark(ShownAs(category, "Is Hand Always Active"));
    fields.Property("Scale", &Self::Scale, &Self::SetScale).Mark(ShownAs(category)).Mark(NumberRange(0, 5));
    fields.Property("ImageIndex", &Self::ImageIndex, &Self::SetImageIndex).Mark(ShownAs(category, "Image Index"));
    fields.Property("HandRotation", &Self::HandRotation, &Self::SetHandRotation)
        .Mark(ShownAs(category, "Hand Rotation"));
}

bool FingerControllerDebugOptions::IsHandActive() const {
    return Read(&FingerController::IsActive, false);
}

void FingerControllerDebugOptions::SetIsHandActive(bool isActive) {
    Write(&FingerController::SetIsActive, isActive);
}

bool FingerControllerDebugOptions::IsHandAlwaysActive() const {
    return Read(&FingerController::IsAlwaysActive, false);
}

void FingerControllerDebugOptions::SetIsHandAlwaysActive(bool isAlwaysActive) {
    Write(&FingerController::SetIsAlwaysActive, isAlwaysActive);
}

float FingerControllerDebugOptions::Scale() const {
    return Read(&FingerController::Scale, 1.0f);
}

void FingerControllerDebugOptions::SetScale(float scale) {
    Write(&FingerController::SetScale, scale);
}

int FingerControllerDebugOptions::ImageIndex() const {
    return Read(&FingerController::ImageIndex, 0);
}

void FingerControllerDebugOptions::SetImageIndex(int index) {
    Write(&FingerController::SetImageIndex, index);
}

float FingerControllerDebugOptions::HandRotation() const {
    return Read(&FingerController::Rotation, 0.0f);
}

void FingerControllerDebugOptions::SetHandRotation(float degrees) {
    Write(&FingerController::SetRotation, degrees);
}
