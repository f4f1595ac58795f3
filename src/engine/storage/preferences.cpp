#include "engine/storage/preferences.h"

#include "engine/application.h"
#include "engine/data/codec.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

template <class T, class Values>
T ValueOr(const Values& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    if (value) {
        return *value;
    }
    return fallback;
}

} // namespace

PreferenceStore::PreferenceStore() : path(App().DataPath("preferences.json")) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        values.clear();
        LogWarning("The preferences cannot be read: {}", error.what());
        try {
            Files().KeepAside(path);
        } catch (const std::system_error& failure) {
            LogWarning("The preferences cannot be kept aside: {}", failure.what());
        }
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values, key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    return ValueOr(values, key, std::move(fallback));
}

void PreferenceStore::DeleteAll() {
    values.clear();
    isChanged = true;
}

void PreferenceStore::Save() {
    if (!isChanged) {
        return;
    }
    const std::string text = Writer::Text([this](Writer writer) {
        writer.BeginRecord();
        for (const auto& entry : values) {
            const Writer member = writer.Member(entry.first);
            std::visit([&]<class T>(const T& value) { Codec<T>::Write(value, member); }, entry.second);
        }
    });
    try {
        Files().Replace(path, text);
        isChanged = false;
    } catch (const std::system_error& error) {
        LogWarning("The preferences cannot be written: {}", error.what());
    }
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = Files().Read(path);
    if (!text) {
        return;
    }
    const ReadContext context{path};
    Reader(*ParseJson(*text, path), context).ForEachMember([this](std::string_view key, const Reader& value) {
        values.emplace(key, value.IsString() ? Value(value.String()) : Value(ReadValue<int>(value)));
    });
}

void PreferenceStore::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    isChanged = true;
}

PreferenceStore& Preferences() {
    return PerRun<PreferenceStore>();
}

} // namespace engine
