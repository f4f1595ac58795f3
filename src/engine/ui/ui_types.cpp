/*
 * Adds the concrete UI component types to the given registry and then has the gesture components
 * added too; abstract bases such as LayoutComponent, ChildLayout and UiModifier are not among the
 * types listed.
 */
#include "engine/ui/ui_types.h"

#include "engine/input/gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/language_trigger.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Clip, Image, RawImage, Label, LocalizedLabel, LanguageTrigger>();
    types.Add<RowLayout, GridLayout, SizeFromContent, SafeAreaPanel>();
    types.Add<Button, Toggle, EventSystem, EventTrigger, ScrollView, ColorPicker>();
    RegisterGestureComponents(types);
}

} // namespace engine
