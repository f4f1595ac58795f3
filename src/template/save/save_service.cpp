/*
 * Keeps the save data in memory for the run and moves it between the marked fields of components
 * and one file. SaveFields copies fields into the memory and LoadFields copies them back; Write
 * and WriteWithoutWaiting put the memory into the file, and Read replaces the memory with the
 * file's content. Writes and deletions take rising numbers and pass through one WriteOrder, which
 * keeps late ones from undoing newer ones. When the file holds something the memory lacks,
 * keepAsideReason makes the next write set it aside first.
 */
#include "template/save/save_service.h"

#include "engine/application.h"
#include "engine/storage/files.h"
#include "engine/storage/write_order.h"
#include "template/services/kivo_settings.h"

#include <cctype>

namespace KivoGames::SaveSystem {
using namespace engine;

namespace {

// The state behind the service's methods. It is reached through Memory and not held in the service
// itself.
struct Store {
    SaveData saveData;
    std::vector<Ref<Component>> savables;
    /// What the last write put into the file; none when it failed or has not ended yet.
    std::optional<SaveData> written;
    /// Set when the file holds progress that the memory lacks, which the next write would lose: it says why, and
    /// the file is kept aside before it is written over.
    std::optional<std::string> keepAsideReason;
    // Shared, because a background write holds on to it and may outlast the store.
    std::shared_ptr<WriteOrder> order = std::make_shared<WriteOrder>();
    // The number of the latest write or deletion, by which a finished background write can tell
    // whether it is still the newest.
    std::uint64_t writesAsked = 0;
};

Store& Memory() {
    return PerRun<Store>();
}

// Finds the alternative that matches the field's type by trying each one, then fills it from the
// object. The index of the result therefore also tells the field's type, which LoadFields uses.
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
            // The object passed on is the one that belongs to the description, and it is what
            // Field reads from and writes to.
            see(mark->Key, field, members.object);
        }
    }
}

// Lists removed and altered keys first, then added ones. From {a: 1, b: 2} to {b: 3, c: 4} the
// result is a, b, c.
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

std::string BytesOf(const SaveData& data) {
    return SaveService::DataFormat() == SaveFormat::Binary ? WriteBinarySave(data) : WriteJsonSave(data);
}

/// Does what the store asks for before the file is written over. Throws when the file is still in the way.
void KeepAsideIfAsked(Store& store) {
    if (!store.keepAsideReason) {
        return;
    }
    const std::string path = SaveService::SaveFullPath();
    try {
        // KeepAside does its work as an argument of the log call, so dropping the message would
        // also drop the move.
        LogError("{} The file {} is kept as {}.", *store.keepAsideReason, path, Files().KeepAside(path));
    } catch (const std::system_error& error) {
        // Without a file there is nothing to lose, and the request counts as done. Any other
        // failure leaves the reason set, so the write that asked does not go ahead and a later one
        // tries again.
        if (error.code() != std::errc::no_such_file_or_directory) {
            throw;
        }
    }
    store.keepAsideReason.reset();
}

/// Deals with a file that could not be read, which may be all that is left of someone's progress.
void TakeUnreadable(Store& store, const std::exception& error) {
    // A disk that fails to give back the file that this run wrote is no reason to move it away: the next write could
    // fail too, and leave none.
    if (store.written && dynamic_cast<const std::system_error*>(&error)) {
        // No reason is set here, so the next write replaces the file without keeping it aside.
        LogWarning("Reading error: {}", error.what());
        return;
    }
    // Said once: the file is kept aside when it can be, and at the next write otherwise.
    if (store.keepAsideReason) {
        return;
    }
    store.keepAsideReason = fmt::format("Reading error: {}.", error.what());
    try {
        // Clears the reason on success. On failure it stays, and Write tries once more before it
        // replaces the file.
        KeepAsideIfAsked(store);
    } catch (const std::system_error& failure) {
        LogError("{} It cannot be kept aside yet: {}", *store.keepAsideReason, failure.what());
    }
}

/// What a write found in its way and dealt with.
void LogNote(const std::string& note) {
    if (!note.empty()) {
        LogError("Writing save data: {}", note);
    }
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
    // References to components that are gone compare equal to null. Dropping them here lets
    // SaveAll and LoadAll dereference the rest.
    std::erase(Memory().savables, nullptr);
    return Memory().savables;
}

bool SaveService::HasSave() {
    return Files().Exists(SaveFullPath());
}

void SaveService::DeleteSave() {
    const std::string path = SaveFullPath();
    Store& store = Memory();
    // With no record of a written state, a later resume does not try to read the file back. The
    // values in memory stay, so the next write creates the file again.
    store.written.reset();
    try {
        // A write still on its way is older than the deletion, and must not bring the file back.
        store.order->Run(++store.writesAsked, [&] {
            if (HasSave()) {
                Files().System().Remove(path);
                LogWarning("Save deleted successfully: {}", path);
            }
        });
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
        // Replaces the type along with the value. An empty optional is refused above and leaves a
        // stored value as it was.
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
    // Numbers are not converted: a stored int asked for with a float default throws, whereas a
    // missing key only logs and gives the default.
    if (entry->second.index() != defaultValue.index()) {
        throw std::runtime_error(fmt::format("Cannot cast the saved value {} from {} to {}.", key,
                                             TypeNameOf(entry->second), TypeNameOf(defaultValue)));
    }
    return entry->second;
}

// Checks the component and registers it once, however often it is met. The type is passed
// separately because a null pointer cannot tell its own, and the warning names it.
bool SaveService::Meet(Component* savable, const std::type_info& type, std::string_view activity) {
    if (!savable) {
        std::string name = TypeName(type);
        // std::toupper is defined only for unsigned char values and EOF, hence the parameter type.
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
    // The file is read first so that stored values win over defaults. If defaults went into an
    // empty memory, LoadFields would find it filled and not read the file.
    if (Memory().saveData.empty()) {
        Read();
    }
    ForEachSavedField(source, [&](const std::string& key, const Field& field, void* object) {
        SetDefault(key, ValueOf(field, object));
    });
}

void SaveService::LoadFields(Component& target) {
    // A reference to the memory itself, so the checks after Read see what it brought in.
    const SaveData& data = Memory().saveData;
    if (data.empty()) {
        // The service can be its own target, in which case an empty memory is not worth a warning.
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
        // A key that was never saved leaves the field at its present value.
        if (entry == data.end()) {
            return;
        }
        // Only an exact match of types is loaded; an int is not turned into a float.
        if (entry->second.index() == ValueOf(field, object).index()) {
            std::visit([&](auto stored) { field.Set(object, stored); }, entry->second);
            return;
        }
        LogWarning("Loading error: {} is stored as {}, which its field is not.", key, TypeNameOf(entry->second));
        // The field's default replaces the stored value at the next write.
        std::optional<std::string>& reason = Memory().keepAsideReason;
        // The first reason is kept, since one is enough to have the file set aside.
        if (!reason) {
            reason =
                fmt::format("The saved value {} is a {}, which the game cannot take.", key, TypeNameOf(entry->second));
        }
    });
}

void SaveService::SaveFields(Component& source) {
    ForEachSavedField(
        source, [&](const std::string& key, const Field& field, void* object) { Set(key, ValueOf(field, object)); });
}

// Changes the memory alone; a write must follow to reach the file.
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
        if (!bytes) {
            // A missing file is the normal first run, so nothing is logged and no reason is set.
            return false;
        }
        // Assigned only once the whole file has been decoded, so a failure leaves the memory as it
        // was. The written state is not touched, which OnApplicationPause relies on for its
        // comparison.
        store.saveData = DataFormat() == SaveFormat::Binary ? ReadBinarySave(*bytes) : ReadJsonSave(*bytes);
    } catch (const std::exception& error) {
        TakeUnreadable(store, error);
        return false;
    }
    LogInfo("Reading save data from disk...");
    return true;
}

void SaveService::Write() {
    Store& store = Memory();
    const std::uint64_t number = ++store.writesAsked;
    // Cleared before the attempt, so a failure leaves no claim about what the file holds.
    store.written.reset();
    try {
        std::string note;
        store.order->Run(number, [&] {
            // Must come before the replacement. If the old file cannot be kept aside this throws,
            // and the file is not written over.
            KeepAsideIfAsked(store);
            note = Files().Replace(SaveFullPath(), BytesOf(store.saveData));
        });
        LogNote(note);
        store.written = store.saveData;
        LogInfo("Writing save data to disk...");
    } catch (const std::system_error& error) {
        LogError("Writing error: {}", error.what());
    }
}

void SaveService::WriteWithoutWaiting() {
    Store& store = Memory();
    // The background job does not keep files aside, so a pending request is handled by the waiting
    // write.
    if (store.keepAsideReason) {
        Write();
        return;
    }
    const std::uint64_t number = ++store.writesAsked;
    store.written.reset();
    // Carries the result from the job to the callback below. Both share ownership, as this method
    // returns before either is done.
    struct Outcome {
        std::string note;
        std::string failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    // Everything is captured by value and the data is encoded now, so the job does not touch the
    // store, and values set later do not slip into this write.
    const auto write = [order = store.order, number, files = Files(), path = SaveFullPath(),
                        bytes = BytesOf(store.saveData), outcome](const std::stop_token&) {
        try {
            order->Run(number, [&] { outcome->note = files.Replace(path, bytes); });
        } catch (const std::system_error& error) {
            // The error is handed on as text, so that the callback does the logging.
            outcome->failure = error.what();
        }
    };
    Jobs().Run(this, write, [number, data = store.saveData, outcome] {
        Store& store = Memory();
        LogNote(outcome->note);
        if (!outcome->failure.empty()) {
            LogError("Writing error: {}", outcome->failure);
        } else if (store.writesAsked == number) {
            // Only the newest request may record its state. If write 4 ends after 5 was asked for,
            // nothing is recorded until 5 succeeds. A deletion takes a number too and has the same
            // effect.
            store.written = data;
            LogInfo("Writing save data to disk...");
        }
    });
}

void SaveService::OnApplicationPause(bool isPaused) {
    // Runs on resume as well, so that the comparison below sees what the fields hold now.
    SaveAll();
    if (isPaused) {
        // Waits for the file, so the write has ended or failed before this method returns.
        Write();
        return;
    }
    // The file would roll back whatever the write missed, or has changed since.
    const Store& store = Memory();
    // An empty written state equals nothing, so a failed or unfinished write also prevents the
    // read.
    if (store.written == store.saveData && Read()) {
        LoadAll();
        // Read replaced the memory but left the written state alone, so the two now show what
        // changed in the file while the game was paused.
        if (const std::vector<std::string> changed = ChangedKeys(*store.written, store.saveData); !changed.empty()) {
            OnRestored(changed);
        }
    }
}

} // namespace KivoGames::SaveSystem
