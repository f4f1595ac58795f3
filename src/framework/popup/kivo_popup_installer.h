#pragma once

#include "engine/inject/scene_context.h"
#include "framework/popup/kivo_popup_handler.h"

namespace KivoGames::Framework::Popup::Installers {

/// Binds a signal bus unless one is bound, and declares KivoPopupOnCloseSignal on it.
void DeclareCloseSignal(engine::Container& container);
/// The close signal and the popup factory.
void KivoPopupInstaller(engine::Container& container);

/// Gives a scene's container a popup handler of its own.
class KivoPopupHandlerInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<KivoPopupHandlerInstaller>& fields);

    void InstallBindings(engine::Container& container) override;

private:
    KivoPopupHandler::Settings popupHandlerSettings;
};

} // namespace KivoGames::Framework::Popup::Installers
