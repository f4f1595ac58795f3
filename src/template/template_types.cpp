/*
 * Hands the template's concrete classes to the engine's type registry, one call for each group of
 * related features. The classes are passed as template arguments, and nothing here discovers them
 * by itself, so a new component has to be added to a group by hand together with its header.
 */
#include "template/template_types.h"

#include "template/extensions/adapting_drag_threshold.h"
#include "template/extensions/keep_across_scenes.h"
#include "template/save/data_service.h"
#include "template/save/save_service.h"
#include "template/services/app_service.h"
#include "template/services/atlas_sprite_provider.h"
#include "template/services/camera_service.h"
#include "template/services/haptic_service.h"
#include "template/services/input_service.h"
#include "template/services/levels/scene_level.h"
#include "template/services/levels/template_level.h"
#include "template/services/music_service.h"
#include "template/services/scene_service.h"
#include "template/ui/buttons/custom_toggle_button_behaviour.h"
#include "template/ui/buttons/kivo_button_haptic.h"
#include "template/ui/buttons/service_toggles.h"
#include "template/ui/buttons/standard_ui_components.h"
#include "template/ui/buttons/toggle_settings_button.h"
#include "template/ui/canvas_camera_handler.h"
#include "template/ui/menus/home_menu.h"
#include "template/ui/menus/menu_service.h"
#include "template/ui/menus/result_menus.h"
#include "template/ui/panels/eased_panel_extensions.h"
#include "template/ui/panels/loading_spotlight.h"
#include "template/ui/popups/color_picker_popup.h"
#include "template/ui/popups/popup_service.h"

namespace KivoGames {

// The using directives stay inside the function, so the short names do not leak into the rest of
// the namespace.
void RegisterTemplateTypes(engine::TypeRegistry& types) {
    using namespace LevelSystem;
    using namespace MenuSystem;
    using namespace PanelSystem;
    using namespace PopupSystem;
    using namespace StandardUiComponents;

    // InputService is written twice because the class shares the name of its namespace, and the
    // short form would find the namespace.
    types.Add<Kivo, KivoSettings, ApplicationSystem::AppService, SaveSystem::SaveService, DataSystem::DataService,
              GameSystem::GameService, SceneService, InputService::InputService, HapticSystem::HapticService>();
    types.Add<MusicSystem::MusicService, MusicSystem::MusicComponent>();
    types.Add<CameraSystem::CameraService, CanvasCameraHandler>();
    types.Add<Ostrel::AtlasSprite::AtlasSpriteProvider>();
    // Level classes are listed next to their controllers, and both kinds need an entry of their
    // own.
    types.Add<LevelService, LevelSet, TemplateLevel, TemplateLevelController, SceneLevel, SceneLevelController>();
    types.Add<PanelService, FadePanelExtension, ScalePanelExtension, RectSizePanelExtension, MaskFadePanelExtention,
              LoadingSpotlight>();
    types.Add<MenuService, HomeMenu, GamePlayMenu, PauseMenu, GameWonMenu, GameFailMenu>();
    types.Add<PopupService, HiddenPopup, PausePopup, TransitionPopup, ColorPickerPopup>();
    // BaseButton and BaseToggleButton are left out: they serve as bases, and the classes that
    // derive from them are what gets registered.
    types.Add<DefaultButton, DefaultToggleButton, ToggleMusicButton, ToggleHapticButton, ToggleSoundButton,
              ToggleSettingsButton, CustomToggleButtonBehaviour, KivoButtonHaptic, LevelIndicatorHandler,
              RetryButtonHandler>();
    types.Add<Utilities::AdaptingDragThreshold, Utilities::KeepAcrossScenes>();
}

} // namespace KivoGames
