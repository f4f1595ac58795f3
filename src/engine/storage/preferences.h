#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values kept across runs. They are written on Save, on the way to the background and when the run ends.
/// A key that is missing or holds another type gives the fallback.
class PreferenceStore {
public:
    /// An unreadable file is kept aside, and the run starts with no preferences.
    PreferenceStore();

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Writes the file if anything changed. A failure is logged, and the next call tries again.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
};

PreferenceStore& Preferences();

} // namespace engine
