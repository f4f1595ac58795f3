/*
 * Asks for a rating with a dialog made from a template and keeps the answer in the preferences.
 * Show goes through AreConditionsMet, while ForceShow skips those tests and needs only a setup and
 * no open dialog. An answer runs from Answer through OnAnswered to Remember, which stores it and,
 * for a rating, opens the store page; only then is the dialog destroyed. Initialize has to come
 * first, since without a setup nothing is shown.
 */
#include "providers/rating/rating_dialog.h"

#include "engine/application.h"
#include "engine/engine_settings.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/tween/motions.h"
#include "providers/device/browser.h"
#include "providers/providers.h"

#include <charconv>

namespace providers {

using namespace engine;

namespace {

constexpr std::string_view SETTLED_KEY = "RatingPrompt.IsSettled";
constexpr std::string_view POSTPONED_KEY = "RatingPrompt.PostponedAt";

// An empty text hides the button. The label is looked for among inactive objects too, so it is
// found even when the button is already hidden.
void Caption(SceneObject& button, const std::string& text) {
    button.GetInChildren<Label>(Search::IncludeInactive)->text = text;
    button.SetActive(!text.empty());
}

void RememberPostponedNow() {
    // Whole seconds in plain digits, which SecondsSincePostponed reads back with from_chars.
    Preferences().SetString(POSTPONED_KEY, fmt::format("{:.0f}", Time().UnixSeconds()));
}

double SecondsSincePostponed() {
    const std::string text = Preferences().GetString(POSTPONED_KEY);
    // from_chars leaves this as it is when the text holds no number. The time elapsed is then
    // infinite, and a cool-down of any length counts as over.
    double postponedAt = -std::numeric_limits<double>::infinity();
    std::from_chars(text.data(), text.data() + text.size(), postponedAt);
    const double seconds = Time().UnixSeconds() - postponedAt;
    if (seconds < 0) {
        // Postponed in the future: the clock was set back. Counted from now, the cool-down ends; counted from then,
        // the prompt would wait until the clock came round to that date again.
        RememberPostponedNow();
        return 0;
    }
    return seconds;
}

} // namespace

void RatingDialog::Describe(Fields<RatingDialog>& fields) {
    fields.Add("card", &RatingDialog::card).Required();
    fields.Add("title", &RatingDialog::title).Required();
    fields.Add("message", &RatingDialog::message).Required();
    fields.Add("rateButton", &RatingDialog::rateButton).Required();
    fields.Add("postponeButton", &RatingDialog::postponeButton).Required();
    fields.Add("rejectButton", &RatingDialog::rejectButton).Required();
    fields.Add("iOSStoreAddress", &RatingDialog::iOSStoreAddress).Required();
    fields.Add("androidStoreAddress", &RatingDialog::androidStoreAddress).Required();
    fields.Action("Answer", &RatingDialog::Answer);
}

void RatingDialog::Present(const RatingSetup& setup) {
    title->text = setup.title;
    message->text = setup.message;
    Caption(*rateButton, setup.rateButton);
    Caption(*postponeButton, setup.postponeButton);
    Caption(*rejectButton, setup.rejectButton);

    // From nothing the card grows to full size in a quarter of a second, going a little beyond it
    // before it settles.
    card->SetLocalScale(0);
    Scale(card, 1, 0.25f).Eased(Ease::OutBack);
}

// Every platform but Android gets the iOS address. The id is appended with nothing between, so the
// address fields must end exactly where the id begins.
std::string RatingDialog::StoreAddress(const RatingSetup& setup) const {
    return Device().platform == Platform::Android ? androidStoreAddress + setup.applicationIdentifier
                                                  : iOSStoreAddress + setup.appleStoreId;
}

void RatingDialog::Answer(RatingAnswer answer) {
    // This must come before the destruction: Remember still asks the dialog for its store address.
    OnAnswered(answer);
    Object().DestroyNow();
}

void DialogRatingPrompt::Show() {
    if (AreConditionsMet()) {
        ForceShow();
    }
}

void DialogRatingPrompt::ForceShow() {
    if (!setup) {
        LogWarning("The rating prompt cannot show before it is initialised.");
    } else if (!dialog) {
        dialog = Instantiate(LoadTemplate("templates/rating_dialog")->Get<RatingDialog>());
        dialog->Object().KeepAcrossScenes();
        dialog->OnAnswered.Add(this, &DialogRatingPrompt::Remember);
        dialog->Present(*setup);
    }
}

// The setup is tested first because the later terms read it. The last term can write a preference,
// although this method is const. With a cool-down of 600 and "later" chosen at second 1000, the
// prompt stays away at 1599 and may return at 1600.
bool DialogRatingPrompt::AreConditionsMet() const {
    return setup && Preferences().GetInt(SETTLED_KEY) == 0 && (Device().hasNetwork || !setup->requiresNetwork) &&
           SecondsSincePostponed() >= setup->postponeCooldownSeconds;
}

// "Later" restarts the cool-down; rating and refusing both settle the matter for good, so Show
// does not ask again.
void DialogRatingPrompt::Remember(RatingAnswer answer) {
    if (answer == RatingAnswer::Postpone) {
        RememberPostponedNow();
    } else {
        Preferences().SetInt(SETTLED_KEY, 1);
    }
    // Saved before the browser opens, so that the answer is kept even if the player does not come
    // back to the game.
    Preferences().Save();
    if (answer == RatingAnswer::Rate && setup) {
        Outside().browser->Open(dialog->StoreAddress(*setup), App().Settings().productName);
    }
}

} // namespace providers
