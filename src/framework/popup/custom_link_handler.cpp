/*
 * Turns a click on a label into an opened page: the position of the click picks the link, and
 * where there is no link text nothing happens.
 */
#include "framework/popup/custom_link_handler.h"

#include "engine/application.h"
#include "engine/engine_settings.h"
#include "engine/ui/label.h"
#include "providers/device/browser.h"
#include "providers/providers.h"

namespace KivoGames::Framework::GDPR {

using namespace engine;

void CustomLinkHandler::OnPointerClick(const PointerEvent& event) {
    if (const std::string link = Get<Label>()->LinkAt(event.position); !link.empty()) {
        providers::Outside().browser->Open(link, App().Settings().productName);
    }
}

} // namespace KivoGames::Framework::GDPR
