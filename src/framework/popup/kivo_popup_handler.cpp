/*
 * Creates popups from templates, keeps the open ones in a list and closes them by type or all
 * together. A copy is listed at once, while a routine waits out the delay before it activates the
 * copy and plays its entrance. Entries leave the list only through the close signal, so a popup
 * that closes itself takes the same path as one closed from here.
 */
#include "framework/popup/kivo_popup_handler.h"

#include "engine/core/log.h"

#include <ranges>

namespace KivoGames::Framework::Popup {

using namespace engine;

namespace {

constexpr float ENTRANCE_DURATION = 0.25f;

Ref<KivoPopup> FirstOfType(const std::vector<Ref<KivoPopup>>& popups, const std::type_info& type) {
    // The first match wins, which in activePopups is the oldest. typeid sees the dynamic type only
    // through the dereferenced pointer, and it would throw on a null one, hence the check.
    const auto found = std::ranges::find_if(popups, [&](const Ref<KivoPopup>& candidate) {
        const KivoPopup* popup = candidate.Get();
        return popup && typeid(*popup) == type;
    });
    return found == popups.end() ? nullptr : *found;
}

} // namespace

void KivoPopupHandler::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("transform", &Settings::transform).Required();
    fields.Add("popupTemplates", &Settings::popupTemplates);
}

KivoPopupHandler::KivoPopupHandler(Container& container)
    : settings(container.Resolve<Settings>()), kivoPopupFactory(container.Resolve<KivoPopup::Factory>()) {
    container.Resolve<SignalBus>()->On<KivoPopupOnCloseSignal>().Add(this, &KivoPopupHandler::Unlist);
}

void KivoPopupHandler::Show(Ref<KivoPopup> popupTemplate, float delay) {
    const Ref<KivoPopup> popup = kivoPopupFactory->Create(popupTemplate);
    popup->Object().SetParent(settings->transform);
    activePopups.push_back(popup);
    Start(StartAnimation(popup, delay));
}

void KivoPopupHandler::ShowListed(const std::type_info& type, float delay) {
    if (const Ref<KivoPopup> popupTemplate = FirstOfType(settings->popupTemplates, type)) {
        Show(popupTemplate, delay);
    } else {
        LogError("{} cannot be found on the popup list. Please add its template to that list.", TypeName(type));
    }
}

bool KivoPopupHandler::HideOldest(const std::type_info& type) {
    const Ref<KivoPopup> popup = FirstOfType(activePopups, type);
    if (!popup) {
        return false;
    }
    popup->Close();
    return true;
}

void KivoPopupHandler::CloseAllPopups() {
    // Iterates over a copy, because each Close fires the signal that makes Unlist erase from
    // activePopups. The newest popup closes first, and the check below skips one that has gone
    // while another was closing.
    const std::vector<Ref<KivoPopup>> open = activePopups;
    for (const Ref<KivoPopup>& popup : std::views::reverse(open)) {
        if (popup) {
            popup->Close();
        }
    }
}

void KivoPopupHandler::Unlist(const KivoPopupOnCloseSignal& signal) {
    // Does nothing for a popup that is not listed, such as one made directly with the factory.
    std::erase(activePopups, signal.KivoPopup);
}

Routine KivoPopupHandler::StartAnimation(Ref<KivoPopup> popup, float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // The popup may have been closed during the delay: shown with a delay of 2 s and hidden after
    // 1 s, it never appears.
    if (popup) {
        popup->Object().SetActive(true);
        popup->Object().SetParent(settings->transform);
        popup->Object().SetLocalPosition({});
        popup->Show(ENTRANCE_DURATION);
    }
}

} // namespace KivoGames::Framework::Popup
