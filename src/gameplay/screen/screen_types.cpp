/*
 * Hands the component types of the gameplay screen and its popups to the registry that the caller
 * passes in. It creates no components itself.
 */
#include "gameplay/screen/screen_types.h"

#include "gameplay/popups/popup_complete.h"
#include "gameplay/popups/popup_hint.h"
#include "gameplay/popups/popup_settings.h"
#include "gameplay/popups/popup_tutorial.h"
#include "gameplay/popups/settings_button_handler.h"
#include "gameplay/popups/tutorial_element.h"
#include "gameplay/popups/tutorial_progression_handler.h"
#include "gameplay/screen/banner_background_handler.h"
#include "gameplay/screen/bottom_menu_handler.h"
#include "gameplay/screen/flying_hint_controller.h"
#include "gameplay/screen/hint_reminder.h"
#include "gameplay/screen/lens_button_handler.h"
#include "gameplay/screen/question/question_handler.h"
#include "gameplay/screen/stage_progression_handler.h"
#include "gameplay/screen/ui_handler.h"
#include "gameplay/screen/widgets/empty_components.h"
#include "gameplay/screen/widgets/loading_indicators.h"
#include "gameplay/screen/widgets/ortho_camera_width_matcher.h"
#include "gameplay/screen/widgets/safe_area_editor_simulation.h"

namespace LookCloser {

void RegisterScreenTypes(engine::TypeRegistry& types) {
    types.Add<UIHandler, BottomMenuHandler, LensButtonHandler, HintReminder, FlyingHintController>();
    // StageProgressionDot has no include of its own here: it comes in through the header of
    // StageProgressionHandler.
    types.Add<StageProgressionHandler, StageProgressionDot, BannerBackgroundHandler>();
    // QuestionAnimations and TextFade likewise arrive through the header of QuestionHandler, so a
    // change to the includes there can break this list.
    types.Add<QuestionHandler, QuestionAnimations, InfoGroupHandler, TextFade>();
    // QuestionContentBase is not in the list: it serves as a base, and SingleQuestionUI takes over
    // its fields through Base in its own Describe.
    types.Add<SingleQuestionUI, HiddenTextQuestion, HiddenWordUI, HiddenObjectsUIController, HiddenObjectUI>();
    types.Add<PopupComplete, PopupHint, PopupSettings, KivoGames::StandardUiComponents::SettingsButtonHandler>();
    types.Add<PopupTutorial, TutorialProgressionHandler, TutorialDot, TutorialElement>();
    types.Add<LoadingText, LoadingRotator, OrthoCameraWidthMatcher, SafeAreaEditorSimulation>();
    types.Add<PopupInvisible, GravityController>();
}

} // namespace LookCloser
