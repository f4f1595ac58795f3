/*
 * Fills a container with what popups need, in steps that build on each other: the close signal on
 * a bus, the factory, and then the handler with its settings.
 */
#include "framework/popup/kivo_popup_installer.h"

namespace KivoGames::Framework::Popup::Installers {

using namespace engine;

void DeclareCloseSignal(Container& container) {
    if (!container.Has<SignalBus>()) {
        container.Bind<SignalBus>();
    }
    container.Resolve<SignalBus>()->Declare<KivoPopupOnCloseSignal>();
}

void KivoPopupInstaller(Container& container) {
    DeclareCloseSignal(container);
    container.Bind<KivoPopup::Factory>();
}

void KivoPopupHandlerInstaller::Describe(Fields<KivoPopupHandlerInstaller>& fields) {
    fields.Add("popupHandlerSettings", &KivoPopupHandlerInstaller::popupHandlerSettings).Required();
}

void KivoPopupHandlerInstaller::InstallBindings(Container& container) {
    container.BindInstance(std::make_shared<KivoPopupHandler::Settings>(popupHandlerSettings));
    // Declares the close signal and binds the factory ahead of the handler, whose constructor
    // resolves the settings and the factory and subscribes to that signal.
    KivoPopupInstaller(container);
    container.Bind<KivoPopupHandler>();
}

} // namespace KivoGames::Framework::Popup::Installers
