/*
 * Writes save data as JSON with one entry per line, and reads it back. Each value is wrapped in an
 * object whose single member names its type, which lets a reader tell a float from a double or an
 * int. WriteScalar and ReadScalar handle the content and must stay mirror images, down to the
 * texts that stand for numbers JSON cannot hold.
 */
#include "template/save/save_data.h"

#include <fmt/format.h>

#include <cmath>

namespace KivoGames::SaveSystem {
using namespace engine;

namespace {

/// JSON has no numbers for these, so they are written as texts.
constexpr auto NOT_FINITE_NAMES = Names("NaN", "Infinity", "-Infinity");

template <class T>
void WriteScalar(T value, Writer writer) {
    if (std::isfinite(value)) {
        Codec<T>::Write(value, writer);
    } else {
        // NaN is tested first, because it is not above zero and would otherwise be written as
        // "-Infinity".
        writer.String(NOT_FINITE_NAMES[std::isnan(value) ? 0 : value > 0 ? 1 : 2]);
    }
}

template <class T>
void ReadScalar(T& value, const Reader& reader) {
    using Limits = std::numeric_limits<T>;
    // Types without an infinity, bool and int here, skip this branch, so a text in their place
    // goes to the codec like any other content.
    if constexpr (Limits::has_infinity) {
        if (reader.IsString()) {
            // In the same order as NOT_FINITE_NAMES, since the position of the matched name picks
            // the value.
            constexpr std::array NOT_FINITE{Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()};
            value = NOT_FINITE[reader.OneOf(NOT_FINITE_NAMES)];
            return;
        }
    }
    Codec<T>::Read(value, reader);
}

constexpr std::array<std::pair<std::string_view, float Color::*>, 4> CHANNELS{
    {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};

void WriteScalar(Color color, Writer writer) {
    for (const auto& [name, channel] : CHANNELS) {
        // Each channel goes through the float version, so a channel that is not finite is written
        // as a text too.
        WriteScalar(color.*channel, writer.Member(name));
    }
}

void ReadScalar(Color& color, const Reader& reader) {
    for (const auto& [name, channel] : CHANNELS) {
        ReadScalar(color.*channel, reader.Member(name));
    }
}

SaveValue ReadTyped(const Reader& entry) {
    std::optional<SaveValue> value;
    entry.ForEachMember([&](std::string_view typeName, const Reader& content) {
        // A second member would overwrite the first, so an entry with two types is refused.
        if (value) {
            entry.Fail("expected one type");
        }
        // An unknown name gives the end of the list, position 5, which BlankValue refuses. A known
        // one gives a blank of the right type for the visit to fill.
        value = BlankValue(std::ranges::find(SAVE_TYPE_NAMES, typeName) - SAVE_TYPE_NAMES.begin());
        std::visit([&](auto& typed) { ReadScalar(typed, content); }, *value);
    });
    // An empty object never runs the callback, and the value is dereferenced below.
    if (!value) {
        entry.Fail("expected a type and a value");
    }
    return *value;
}

} // namespace

std::string WriteJsonSave(const SaveData& data) {
    std::vector<std::string> lines;
    for (const auto& entry : data) {
        const SaveValue& value = entry.second;
        // The key goes through a Writer, which writes it as a JSON text with its quotes.
        const std::string key = Writer::Text([&](Writer writer) { writer.String(entry.first); });
        const std::string typed = Writer::Text([&](Writer writer) {
            std::visit([&](auto content) { WriteScalar(content, writer.Member(TypeNameOf(value))); }, value);
        });
        lines.push_back(fmt::format("\n  {}: {}", key, typed));
    }
    // Doubled braces stand for single ones in a format string. Empty data gives an opening and a
    // closing brace on two lines.
    return fmt::format("{{{}\n}}\n", fmt::join(lines, ","));
}

SaveData ReadJsonSave(std::string_view bytes) {
    const ReadContext context{"save data"};
    const auto document = ParseJson(bytes, context.origin);
    SaveData data;
    Reader(*document, context).ForEachMember([&](std::string_view key, const Reader& entry) {
        data.emplace(key, ReadTyped(entry));
    });
    return data;
}

} // namespace KivoGames::SaveSystem
