#pragma once

#include "framework/popup/kivo_popup.h"

namespace KivoGames::Framework::Popup {

/// Shows and closes framework popups. A type always means exactly that class, never a subclass of it.
class KivoPopupHandler final : public engine::Owner {
public:
    struct Settings {
        static void Describe(engine::Fields<Settings>& fields);

        /// The parent of every popup.
        engine::Ref<engine::SceneObject> transform;
        std::vector<engine::Ref<KivoPopup>> popupTemplates;
    };

    explicit KivoPopupHandler(engine::Container& container);

    /// The popup counts as open during its delay.
    void Show(engine::Ref<KivoPopup> popupTemplate, float delay);
    /// Logs an error when no such template is listed.
    template <class T>
    void Show(float delay) {
        ShowListed(typeid(T), delay);
    }
    /// Closes the oldest open one; false when there is none.
    template <class T>
    bool Hide() {
        return HideOldest(typeid(T));
    }
    void CloseAllPopups();

private:
    void ShowListed(const std::type_info& type, float delay);
    bool HideOldest(const std::type_info& type);
    void Unlist(const KivoPopupOnCloseSignal& signal);
    engine::Routine StartAnimation(engine::Ref<KivoPopup> popup, float delay);

    std::shared_ptr<const Settings> settings;
    std::shared_ptr<const KivoPopup::Factory> kivoPopupFactory;
    /// In the order shown.
    std::vector<engine::Ref<KivoPopup>> activePopups;
};

} // namespace KivoGames::Framework::Popup
