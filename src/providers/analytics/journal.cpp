/*
 * Turns an event into a line of JSON and appends it to the journal's file. Write builds the line
 * before it takes the lock; under the lock, Append checks the free space, moves a full file aside
 * and adds the line. Runtime errors from Append end in Write, which logs the first.
 */
#include "providers/analytics/journal.h"

#include "engine/application.h"

#include <nlohmann/json.hpp>

namespace providers {

using namespace engine;

namespace {

using Record = nlohmann::ordered_json;

Record JsonOf(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Record {
            if constexpr (std::same_as<T, std::monostate>) {
                return "";
            } else {
                return held;
            }
        },
        value);
}

std::string LineOf(std::string_view event, const EventParameters& parameters) {
    Record record{{"event", event}, {"params", Record::object()}};
    for (const auto& [name, value] : parameters) {
        // A name given twice keeps its first place and takes the last value.
        record["params"][name] = JsonOf(value);
    }
    // Invalid UTF-8 is replaced, not thrown on, because this runs outside Write's try block.
    // Without an indent the record stays on one line, as line breaks inside strings are escaped.
    return record.dump(-1, ' ', false, Record::error_handler_t::replace) + '\n';
}

} // namespace

Journal::Journal(std::string_view name)
    : files(Files()), dataFolder(App().Options().dataFolder), folder(App().DataPath("analytics")),
      pathWithoutExtension(fmt::format("{}/{}", folder, name)) {}

void Journal::Write(std::string_view event, const EventParameters& parameters) {
    if (!isEnabled) {
        return;
    }
    const std::string line = LineOf(event, parameters);
    const std::scoped_lock lock(mutex);
    try {
        if (const std::string note = Append(line); !note.empty()) {
            LogWarning("Analytics: {}", note);
        }
    } catch (const std::runtime_error& error) {
        if (!std::exchange(hasFailed, true)) {
            LogWarning("Analytics are being lost: {}", error.what());
        }
    }
}

std::string Journal::Append(const std::string& line) const {
    if (files.System().FreeBytes(dataFolder) < KEPT_FREE_BYTES + line.size()) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                "the disk is nearly full, and what is left of it is kept for the game's progress");
    }
    const std::string path = pathWithoutExtension + ".jsonl";
    const std::optional<std::size_t> size = files.System().SizeOf(path);
    if (!size) {
        files.System().CreateFolder(folder);
    } else if (*size + line.size() > MAX_BYTES) {
        // The new line counts too: at 262,100 bytes, a line of 100 would pass the limit of
        // 262,144, so the file moves aside first.
        files.System().Rename(path, pathWithoutExtension + ".old.jsonl");
    }
    return files.Append(path, line);
}

} // namespace providers
