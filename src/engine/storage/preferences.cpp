/*
 * Keeps small values in a map and writes the whole map as one JSON record, on a background job or
 * on the calling thread. A change touches only the map and raises isChanged. Save and SaveNow then
 * turn the map into text under a fresh number, and Writing drops a write that a higher number has
 * overtaken. Comparing writesAsked with landed tells whether the file has caught up.
 */
#include "engine/storage/preferences.h"

#include "engine/application.h"
#include "engine/core/jobs.h"
#include "engine/data/codec.h"
#include "engine/storage/files.h"
#include "engine/storage/write_order.h"

#include <atomic>
#include <optional>

namespace engine {

// The lock inside order guards the file; landed is atomic because SaveNow reads it without that
// lock.
struct PreferenceStore::Writing {
    /// What a write has to say: what it found in its way, and its failure.
    struct Outcome {
        std::string note;
        std::optional<std::string> failure;

        void Log() const {
            if (!note.empty()) {
                LogWarning("The preferences: {}", note);
            }
            if (failure) {
                LogWarning("The preferences cannot be written: {}", *failure);
            }
        }
    };

    WriteOrder order;
    /// The number of the newest write that landed.
    std::atomic<std::uint64_t> landed = 0;

    /// Writes `text` as write number `number`, unless a newer one came first.
    Outcome Write(const FileStore& files, const std::string& path, const std::string& text, std::uint64_t number) {
        Outcome outcome;
        try {
            // An overtaken write leaves the outcome empty, just as a quiet success does. landed
            // moves only once Replace has returned: if write 3 fails after write 2 landed, it
            // stays 2 while writesAsked is 3.
            order.Run(number, [&] {
                outcome.note = files.Replace(path, text);
                landed = number;
            });
        } catch (const std::system_error& error) {
            outcome.failure = error.what();
        }
        return outcome;
    }
};

namespace {

// Nothing is converted: an int asked for as a string makes get_if give null, and so the fallback.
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

PreferenceStore::PreferenceStore() : path(App().DataPath("preferences.json")), writing(std::make_shared<Writing>()) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        // Load may have stopped half way, so the members it had already stored go too. File errors
        // also arrive here, since std::system_error and UnusableFile derive from
        // std::runtime_error.
        values.clear();
        LogWarning("The preferences cannot be read: {}; {}.", error.what(), Files().SetAside(path));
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

std::string PreferenceStore::Text() const {
    return Writer::Text([this](Writer writer) {
        writer.BeginRecord();
        for (const auto& entry : values) {
            const Writer member = writer.Member(entry.first);
            std::visit([&]<class T>(const T& value) { Codec<T>::Write(value, member); }, entry.second);
        }
    });
}

void PreferenceStore::Save() {
    if (!isChanged) {
        return;
    }
    // Lowered before the write starts, so that a Set made while it runs raises it again and is
    // saved next time.
    isChanged = false;
    const std::uint64_t number = ++writesAsked;
    auto outcome = std::make_shared<Writing::Outcome>();
    // Text() runs here, while the captures are made, so the job works on a snapshot and never
    // touches the map that this thread may change.
    Jobs().Run(
        this,
        [outcome, writing = writing, files = Files(), path = path, text = Text(), number](std::stop_token) {
            *outcome = writing->Write(files, path, text, number);
        },
        [this, outcome, number] {
            outcome->Log();
            // A newer write, asked for meanwhile, carries the same values and more.
            isChanged = isChanged || (outcome->failure && number == writesAsked);
        });
}

void PreferenceStore::SaveNow() {
    // Both numbers start at 0, so a run that changed nothing writes nothing. While a background
    // write is under way, landed lags and this goes on with a higher number: it either waits for
    // that write or overtakes it.
    if (!isChanged && writing->landed == writesAsked) {
        return;
    }
    isChanged = false;
    const Writing::Outcome outcome = writing->Write(Files(), path, Text(), ++writesAsked);
    outcome.Log();
    isChanged = outcome.failure.has_value();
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
