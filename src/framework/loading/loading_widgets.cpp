/*
 * Runs the loading screen: a progress bar, a label with moving dots, and a background with logos
 * from the settings record. The bar gets its news from ProgressEvent, either as steps, which it
 * adds up and eases towards, or as a scene operation, whose progress it copies frame by frame.
 * currentFillAmount is the target and the filler's amount is what shows; the two drift apart while
 * CRFill is easing.
 */
#include "framework/loading/loading_widgets.h"

#include "engine/core/game_time.h"
#include "engine/ui/label.h"
#include "framework/config/kivo_framework_settings.h"
#include "framework/loading/progress_event.h"

#include <cmath>

namespace KivoGames::Framework::UI {

using namespace engine;
using Events::ProgressEvent;

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("filler", &ProgressBar::filler).Required();
    fields.Add("fillDuration", &ProgressBar::fillDuration);
}

void ProgressBar::OnCreate() {
    SetFill(0);
    ProgressEvent::AddListener(this, &ProgressBar::UpdateProgress);
    ProgressEvent::AddListener(this, &ProgressBar::ListenSceneLoadingProgress);
}

void ProgressBar::UpdateProgress(float percentage) {
    // The step is a fraction of the whole bar and is added to the target, not to what shows. Two
    // steps of 0.25 in quick succession thus head for 0.5, even if the bar has only reached 0.1.
    // The running fill is stopped so that two routines do not write to the filler at once.
    currentFillAmount = Clamp01(currentFillAmount + percentage);
    routine.Stop();
    routine = Start(CRFill());
}

void ProgressBar::ListenSceneLoadingProgress(const SceneOperation& operation) {
    // A fill still under way would go on writing to the filler against the operation's progress.
    routine.Stop();
    SetFill(0);
    Start(CRTrack(operation));
}

void ProgressBar::SetFill(float amount) {
    currentFillAmount = amount;
    filler->fillAmount = amount;
}

Routine ProgressBar::CRFill() {
    // Taken once, because the loop overwrites the amount it starts from. From 0.2 to 0.6 in 0.5
    // seconds, the bar shows 0.4 after 0.25 seconds.
    const float from = filler->fillAmount;
    // A bar given no time to fill is full at once.
    for (float elapsed = 0; fillDuration > 0 && elapsed <= fillDuration; elapsed += Time().Delta()) {
        filler->fillAmount = std::lerp(from, currentFillAmount, elapsed / fillDuration);
        co_await NextFrame();
    }
    // Frames rarely end exactly on the duration, so the last step of the loop usually falls short
    // of the target.
    filler->fillAmount = currentFillAmount;
}

// Takes the operation by value, so the routine has its own copy across frames and does not depend
// on the reference given to the listener.
Routine ProgressBar::CRTrack(SceneOperation operation) {
    while (!operation.IsDone()) {
        SetFill(operation.Progress());
        co_await NextFrame();
    }
}

Routine LoadingTextAnimation::CRCycleDots() {
    constexpr std::size_t MOST_DOTS = 3;
    const Ref<Label> label = Get<Label>();
    // Whatever else writes to the label meanwhile, the dots follow this.
    const std::string base = label->text;
    // Counts 0, 1, 2, 3 and back to 0, so with 0.2 seconds a step one round takes 0.8 seconds.
    for (std::size_t dots = 0;; dots = (dots + 1) % (MOST_DOTS + 1)) {
        label->text = base + std::string(dots, '.');
        co_await Seconds(0.2f);
    }
}

void UIHandler::ViewElement::Describe(Fields<ViewElement>& fields) {
    fields.Add("root", &ViewElement::root).Required();
    fields.Add("image", &ViewElement::image).Required();
}

void UIHandler::ViewElement::Update(const AssetRef<Sprite>& sprite) const {
    root->SetActive(sprite != nullptr);
    image->sprite = sprite;
}

void UIHandler::Describe(Fields<UIHandler>& fields) {
    fields.Add("backgroundImage", &UIHandler::backgroundImage).Required();
    fields.Add("kivoElement", &UIHandler::kivoElement).Required();
    fields.Add("companyElement", &UIHandler::companyElement).Required();
}

void UIHandler::Inject(Container& container) {
    frameworkSettings = container.Resolve<KivoFrameworkSettings>();
}

void UIHandler::OnStart() {
    backgroundImage->color = frameworkSettings->LoadingScreenBackground;
    kivoElement.Update(frameworkSettings->LogoSprite);
    companyElement.Update(frameworkSettings->CompanySprite);
    // Has to follow the two updates, which show an element again whenever it has a sprite.
    if (!frameworkSettings->ShowLogo) {
        kivoElement.Hide();
        companyElement.Hide();
    }
}

} // namespace KivoGames::Framework::UI
