#pragma once

#include "template/save/save_data.h"
#include "template/services/base_service.h"

namespace KivoGames::SaveSystem {

/// Keeps the player's progress: typed values by key, in memory, written whole to one file on the way to the
/// background. The values last for the run, so a service that is destroyed and made again finds them unchanged.
class SaveService final : public BaseService<SaveService> {
public:
    using SaveData = SaveSystem::SaveData;

    static constexpr std::string_view SaveFileName = "Save";
    static constexpr std::string_view SaveExtension = ".dat";

    static std::string SaveLocation();
    static std::string SaveFullPath();
    static SaveFormat DataFormat();
    /// The live objects whose fields have been loaded or saved, in the order first met.
    static const std::vector<engine::Ref<engine::Component>>& Savables();

    static bool HasSave();
    /// Only the file goes; what is in memory is written again on the way to the background.
    static void DeleteSave();

    /// An empty key or a missing value stores nothing.
    void Set(std::string_view key, const std::optional<SaveValue>& value);
    template <SaveType T>
    void Set(std::string_view key, T value) {
        Set(key, std::optional<SaveValue>(value));
    }
    /// Only when the key has no value yet.
    void SetDefault(std::string_view key, const SaveValue& value);

    /// Whether the key has a value, without the warning that `Get` gives for one that has none.
    bool Has(std::string_view key) const;
    /// A value of another type is an error.
    template <SaveType T>
    T Get(std::string_view key, T defaultValue = Zero<T>()) const {
        return std::get<T>(GetLike(key, defaultValue));
    }

    // These move values between the memory and the marked fields of a component.

    template <std::derived_from<ISavable> T>
    void SaveDefaults(T* source) {
        if (Meet(source, typeid(T), "Saving defaults")) {
            SaveFieldDefaults(*source);
        }
    }
    template <std::derived_from<ISavable> T>
    void Load(T* target) {
        if (Meet(target, typeid(T), "Loading")) {
            LoadFields(*target);
        }
    }
    template <std::derived_from<ISavable> T>
    void Save(T* source) {
        if (Meet(source, typeid(T), "Saving")) {
            SaveFields(*source);
        }
    }
    using BaseService::Load;
    using BaseService::Save;

    void SaveAll();
    void LoadAll();

    /// On the way back from the background, when the file no longer held what the game had written (another game
    /// on the data folder, or a backup put back): the keys whose values it changed, once the fields hold them.
    engine::Event<const std::vector<std::string>&> OnRestored;

    /// Replaces the memory with the file. When that is missing or unreadable, nothing changes and it gives false.
    /// A file that is damaged is kept aside at once, and said so in one line.
    bool Read();
    /// Replaces the file, whole or not at all. One that could not be read, or holds a value that the memory lost,
    /// is kept aside first.
    void Write();
    /// The same as Write, on another thread, for a moment of play that must not stall a frame. Writes land in the
    /// order in which they were asked for, and one that a later write overtook is skipped.
    void WriteWithoutWaiting();

private:
    template <class T>
    static constexpr T Zero() {
        if constexpr (std::same_as<T, engine::Color>) {
            return {0, 0, 0, 0};
        } else {
            return {};
        }
    }

    static bool Meet(engine::Component* savable, const std::type_info& type, std::string_view activity);

    SaveValue GetLike(std::string_view key, const SaveValue& defaultValue) const;
    void SaveFieldDefaults(engine::Component& source);
    void LoadFields(engine::Component& target);
    void SaveFields(engine::Component& source);

    void OnApplicationPause(bool isPaused) override;
    /// Services that go away together with the registry object no longer save themselves.
    void OnDisable() override { SaveAll(); }
};

} // namespace KivoGames::SaveSystem
