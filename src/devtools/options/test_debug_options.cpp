/*
 * Puts popup buttons and a rewarded advert switch into the debug panel. Describe ties each entry
 * to a heading and a label, and the panel reaches the methods through those descriptions. The
 * class keeps no state: popups go through the PopupService, the switch through KivoFramework's
 * static functions.
 */
#include "devtools/options/test_debug_options.h"

#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"
#include "framework/kivo_framework.h"
#include "template/ui/popups/color_picker_popup.h"
#include "template/ui/popups/popup_service.h"

using namespace devtools;
using namespace KivoGames::PopupSystem;
using KivoGames::Framework::KivoFramework;

namespace {

template <class Popup>
void Show() {
    // The service is looked up anew at each press, so no pointer to it is kept between presses.
    // Where the lookup yields nothing, the press does nothing further.
    if (const auto popups = NeededService<PopupService>()) {
        popups->Show<Popup>();
    }
}

template <class Popup>
void Hide() {
    if (const auto popups = NeededService<PopupService>()) {
        popups->Hide<Popup>();
    }
}

} // namespace

void TestDebugOptions::Describe(engine::Fields<TestDebugOptions>& fields) {
    using Self = TestDebugOptions;
    fields.Action("ShowTransitionPopup", &Self::ShowTransitionPopup).Mark(ShownAs("Test", "Show Transition Popup"));
    fields.Action("HideTransitionPopup", &Self::HideTransitionPopup).Mark(ShownAs("Test", "Hide Transition Popup"));
    fields.Action("ShowColorPickerPopup", &Self::ShowColorPickerPopup).Mark(ShownAs("Test", "Show Color Picker Popup"));
    fields.Action("HideColorPickerPopup", &Self::HideColorPickerPopup).Mark(ShownAs("Test", "Hide Color Picker Popup"));
    // Being a bool, this becomes a switch row; the actions, which take no argument, become
    // buttons.
    fields.Property("IsRewardedSkipped", &Self::IsRewardedSkipped, &Self::SetIsRewardedSkipped)
        .Mark(ShownAs("Rewarded", "IsSkipped"));
}

void TestDebugOptions::ShowTransitionPopup() {
    Show<TransitionPopup>();
}

void TestDebugOptions::HideTransitionPopup() {
    Hide<TransitionPopup>();
}

void TestDebugOptions::ShowColorPickerPopup() {
    Show<ColorPickerPopup>();
}

void TestDebugOptions::HideColorPickerPopup() {
    Hide<ColorPickerPopup>();
}

bool TestDebugOptions::IsRewardedSkipped() const {
    return KivoFramework::IsRewardedSkipped();
}

void TestDebugOptions::SetIsRewardedSkipped(bool isSkipped) {
    KivoFramework::SetRewardedSkipped(isSkipped);
}
