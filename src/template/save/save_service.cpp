#include "template/save/save_service.h"

#include "engine/application.h"
#include "engine/storage/files.h"
#include "template/services/kivo_settings.h"

#include <cctype>

namespace KivoGames::SaveSystem {
using namespace engine;

namespace {

struct Store {
    SaveData saveData;
    std::vector<Ref<Component>> savables;
    /// What the last write put into the file; none when it failed.
    std::optional<SaveData> written;
    /// The file may be all that is left of someone's progress, so it must not be overwritten.
    bool isFileUnreadable = false;
};

Store& Memory() {
    return PerRun<Store>();
}

SaveValue ValueOf(const Field& field, const void* object) {
    for (std::size_t type = 0; type < SAVE_TYPE_NAMES.size(); ++type) {
        SaveValue value = BlankValue(type);
        if (std::visit([&]<class T>(T) { return field.Is<T>(); }, value)) {
            std::visit([&]<class T>(T& typed) { typed = field.Get<T>(object); }, value);
            return value;
        }
    }
    throw std::logic_error(fmt::format("The field {} is of a type that cannot be saved.", field.Name()));
}

void ForEachSavedField(Component& savable, FunctionRef<void(const std::string& key, const Field&, void* object)> see) {
    const Described members = savable.Members();
    for (const Field& field : members.description.fields) {
        if (const auto* const mark = field.FindMark<SavedAsAttribute>()) {
            see(mark->Key, field, members.object);
        }
    }
}

std::vector<std::string> ChangedKeys(const SaveData& before, const SaveData& after) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : before) {
        const auto now = after.find(key);
        if (now == after.end() || now->second != value) {
            keys.push_back(key);
        }
    }
    for (const auto& entry : after) {
        if (!before.contains(entry.first)) {
            keys.push_back(entry.first);
        }
    }
    return keys;
}

} // namespace

std::string SaveService::SaveLocation() {
    return App().Options().dataFolder;
}

std::string SaveService::SaveFullPath() {
    return App().DataPath(fmt::format("{}{}", SaveFileName, SaveExtension));
}

SaveFormat SaveService::DataFormat() {
    return Kivo::Settings().saveFormat;
}

const std::vector<Ref<Component>>& SaveService::Savables() {
    std::erase(Memory().savables, nullptr);
    return Memory().savables;
}

bool SaveService::HasSave() {
    return Files().Exists(SaveFullPath());
}

void SaveService::DeleteSave() {
    const std::string path = SaveFullPath();
    try {
        if (HasSave()) {
            Files().System().Remove(path);
            LogWarning("Save deleted successfully: {}", path);
        }
    } catch (const std::system_error& error) {
        LogWarning("Deleting error: {} - {}", path, error.what());
    }
}

void SaveService::Set(std::string_view key, const std::optional<SaveValue>& value) {
    if (key.empty()) {
        LogWarning("Key is null or empty");
    } else if (!value) {
        LogWarning("Value is null");
    } else {
        Memory().saveData.insert_or_assign(std::string(key), *value);
    }
}

void SaveService::SetDefault(std::string_view key, const SaveValue& value) {
    if (!Memory().saveData.contains(key)) {
        Set(key, value);
    }
}

bool SaveService::Has(std::string_view key) const {
    return Memory().saveData.contains(key);
}

SaveValue SaveService::GetLike(std::string_view key, const SaveValue& defaultValue) const {
    if (key.empty()) {
        LogWarning("Key is null or empty. Returning default value for requested type.");
        return defaultValue;
    }
    const auto entry = Memory().saveData.find(key);
    if (entry == Memory().saveData.end()) {
        LogWarning("Can't find key: {}. Returning default value for requested type.", key);
        return defaultValue;
    }
    if (entry->second.index() != defaultValue.index()) {
        throw std::runtime_error(fmt::format("Cannot cast the saved value {} from {} to {}.", key,
                                             TypeNameOf(entry->second), TypeNameOf(defaultValue)));
    }
    return entry->second;
}

bool SaveService::Meet(Component* savable, const std::type_info& type, std::string_view activity) {
    if (!savable) {
        std::string name = TypeName(type);
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
        LogWarning("{} error: {} is null.", activity, name);
        return false;
    }
    if (std::ranges::count(Savables(), savable, &Ref<Component>::Get) == 0) {
        Memory().savables.emplace_back(savable);
    }
    return true;
}

void SaveService::SaveFieldDefaults(Component& source) {
    if (Memory().saveData.empty()) {
        Read();
    }
    ForEachSavedField(source, [&](const std::string& key, const Field& field, void* object) {
        SetDefault(key, ValueOf(field, object));
    });
}

void SaveService::LoadFields(Component& target) {
    const SaveData& data = Memory().saveData;
    if (data.empty()) {
        if (&target != this) {
            LogWarning("Loading error: Save data is null, trying to read from disk.");
        }
        Read();
    }
    if (data.empty()) {
        LogInfo("Save data is empty or first run. Nothing to load!");
        return;
    }
    ForEachSavedField(target, [&](const std::string& key, const Field& field, void* object) {
        const auto entry = data.find(key);
        if (entry == data.end()) {
            return;
        }
        if (entry->second.index() == ValueOf(field, object).index()) {
            std::visit([&](auto stored) { field.Set(object, stored); }, entry->second);
        } else {
            LogWarning("Loading error: {} is stored as {}, which its field is not.", key, TypeNameOf(entry->second));
        }
    });
}

void SaveService::SaveFields(Component& source) {
    ForEachSavedField(
        source, [&](const std::string& key, const Field& field, void* object) { Set(key, ValueOf(field, object)); });
}

void SaveService::SaveAll() {
    for (const Ref<Component>& savable : Savables()) {
        SaveFields(*savable);
    }
}

void SaveService::LoadAll() {
    for (const Ref<Component>& savable : Savables()) {
        LoadFields(*savable);
    }
}

bool SaveService::Read() {
    Store& store = Memory();
    try {
        const std::optional<std::string> bytes = Files().Read(SaveFullPath());
        if (bytes) {
            store.saveData = DataFormat() == SaveFormat::Binary ? ReadBinarySave(*bytes) : ReadJsonSave(*bytes);
            LogInfo("Reading save data from disk...");
        }
        store.isFileUnreadable = false;
        return bytes.has_value();
    } catch (const std::exception& error) {
        // A disk that fails to give back our own file is no reason to move it away: the next write could fail too,
        // and leave none.
        if (!store.written || !dynamic_cast<const std::system_error*>(&error)) {
            store.isFileUnreadable = true;
        }
        LogWarning("Reading error: {}", error.what());
        return false;
    }
}

void SaveService::Write() {
    Store& store = Memory();
    const SaveData& data = store.saveData;
    const std::string bytes = DataFormat() == SaveFormat::Binary ? WriteBinarySave(data) : WriteJsonSave(data);
    store.written.reset();
    try {
        if (store.isFileUnreadable && HasSave()) {
            Files().KeepAside(SaveFullPath());
        }
        store.isFileUnreadable = false;
        Files().Replace(SaveFullPath(), bytes);
        store.written = data;
        LogInfo("Writing save data to disk...");
    } catch (const std::system_error& error) {
        LogWarning("Writing error: {}", error.what());
    }
}

void SaveService::OnApplicationPause(bool isPaused) {
    SaveAll();
    if (isPaused) {
        Write();
        return;
    }
    // The file would roll back whatever the write missed, or has changed since.
    const Store& store = Memory();
    if (store.written == store.saveData && Read()) {
        LoadAll();
        if (const std::vector<std::string> changed = ChangedKeys(*store.written, store.saveData); !changed.empty()) {
            OnRestored(changed);
        }
    }
}

} // namespace KivoGames::SaveSystem
