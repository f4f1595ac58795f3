#pragma once

#include "engine/core/owner.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values kept across runs. They are written on Save, on the way to the background and when the run ends.
/// A key that is missing or holds another type gives the fallback.
class PreferenceStore final : public Owner {
public:
    /// An unreadable file is kept aside, and the run starts with no preferences.
    PreferenceStore();

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Writes the file if anything changed, on another thread: a counter saved during play must not hold the frame
    /// while the disk flushes. Writes land in the order asked; a failure is logged at a later frame, and the next
    /// call tries again.
    void Save();
    /// Writes the file now, if anything changed or a write on another thread has not yet landed, and waits for the
    /// disk. For the way to the background and the end of the run, after which there may be no later frame.
    void SaveNow();

private:
    using Value = std::variant<int, std::string>;
    struct Writing;

    void Load();
    void Set(std::string_view key, Value value);
    std::string Text() const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
    /// Shared with the writes on other threads, which may outlive the store.
    std::shared_ptr<Writing> writing;
    std::uint64_t writesAsked = 0;
};

PreferenceStore& Preferences();

} // namespace engine
