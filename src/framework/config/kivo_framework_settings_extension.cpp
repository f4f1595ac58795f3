/*
 * Carries the settings record between memory, the settings file and the remote values. Loading
 * works on a copy that replaces the record only after the whole file has been read. Remote values
 * are then set field by field, by walking the remote marks of the description; the same walk in
 * the other direction lists the current values under their keys. Loading must come before
 * SetConfigValues, because it replaces the whole record and with it any remote value already set.
 */
#include "framework/config/kivo_framework_settings_extension.h"

#include "engine/application.h"
#include "engine/storage/files.h"
#include "framework/config/kivo_config_attribute.h"
#include "framework/config/kivo_config_value.h"
#include "framework/config/string_stream_format.h"
#include "providers/analytics/event_parameters.h"
#include "providers/providers.h"
#include "providers/remote/remote_values.h"

#include <nlohmann/json.hpp>

namespace KivoGames::Framework::Settings::Extensions::KivoFrameworkSettingsExtension {

using namespace engine;
using Config::KivoConfigValue;
using Config::Attributes::KivoConfigAttribute;

namespace {

// Visits once for each mark, so a field that carries two keys is visited twice.
void ForEachRemoteKey(FunctionRef<void(const Field&, const KivoConfigAttribute&)> visit) {
    for (const Field& field : DescriptionOf<KivoFrameworkSettings>().fields) {
        for (const KivoConfigAttribute* mark : field.Marks<KivoConfigAttribute>()) {
            visit(field, *mark);
        }
    }
}

std::string FieldJson(const Field& field, const void* object) {
    return Writer::Text([&](Writer writer) { field.Write(object, writer); });
}

/// Reads the value as the settings file's values are read, so that both refuse the same: a whole number that does not
/// fit its field, say.
void SetFromDocument(const Field& field, void* object, const Json& document) {
    const ReadContext context{field.Name(), UnknownFields::Skip};
    const Reader reader(document, context);
    // A dry run first, so that a value that fails halfway leaves the field alone.
    field.type->read(field.type->make().get(), reader);
    field.Read(object, reader);
}

void SetFromJson(const Field& field, void* object, const std::string& json) {
    // The parsed document is a temporary that lasts until the end of this statement, which covers
    // the whole call.
    SetFromDocument(field, object, *ParseJson(json, field.Name()));
}

template <class T>
T Fitting(std::optional<T> view, std::string_view expected) {
    if (!view) {
        // Worded to complete the warning in SetConfigValues, which puts a colon before it and a
        // full stop after it.
        throw DataError(fmt::format("it is not {}", expected));
    }
    return *view;
}

void SetFromText(const Field& field, void* object, const KivoConfigValue& value) {
    if (field.Is<std::string>()) {
        field.Set(object, value.StringValue());
    } else if (field.Is<char>()) {
        const std::string& text = value.StringValue();
        // Only the first character counts, so "abc" sets 'a'; an empty text is refused.
        field.Set(object, Fitting(text.empty() ? std::nullopt : std::optional(text.front()), "a character"));
    } else if (field.Is<int>()) {
        // Goes through a document so that the reader checks the range: 3000000000 is a valid
        // LongValue but does not fit an int. A text such as "2.5" already fails in LongValue.
        SetFromDocument(field, object, Json(Fitting(value.LongValue(), "a whole number")));
    } else if (field.Is<double>() || field.Is<float>()) {
        SetFromDocument(field, object, Json(Fitting(value.DoubleValue(), "a number")));
    } else if (field.Is<bool>()) {
        // An empty remote text is a valid false here, whereas for a number it is refused.
        field.Set(object, Fitting(value.BooleanValue(), "true or false"));
    }
}

} // namespace

std::string SettingsFilePath(const KivoFrameworkSettings& record) {
    return App().DataPath(fmt::format("{}.pso", record.Name()));
}

bool LoadFrameworkSettings(KivoFrameworkSettings& record) {
    const std::string path = SettingsFilePath(record);
    // A read that throws halfway spoils only this copy.
    KivoFrameworkSettings fromFile = record;
    try {
        const std::optional<std::string> bytes = Files().Read(path);
        // The absence of a file is no failure: nothing is logged or set aside, and the record
        // stays as it was.
        if (!bytes) {
            return false;
        }
        FromJson(fromFile, Config::DecodeStringStream(*bytes), path, UnknownFields::Skip);
    } catch (const std::runtime_error& error) {
        // One line that says what is wrong with the file and where it went.
        LogError("The settings file cannot be read ({}); {}, and the shipped settings are used.", error.what(),
                 Files().SetAside(path));
        // The file was moved by SetAside, which runs as an argument of the log call above;
        // dropping that call would leave the unreadable file in place.
        return false;
    }
    // No remote value names the first scene, so a file that we wrote names the shipped one. Another, even one that
    // exists, is not ours: the loading scene would start the framework again, the level or the test scene would
    // start without what outlasts a level. The rest of the file still holds what the last fetch brought.
    if (fromFile.SceneToLoadOnReady != record.SceneToLoadOnReady) {
        LogWarning("The settings file names \"{}\" as the first scene; the shipped \"{}\" is used instead.",
                   fromFile.SceneToLoadOnReady, record.SceneToLoadOnReady);
        fromFile.SceneToLoadOnReady = record.SceneToLoadOnReady;
    }
    record = std::move(fromFile);
    return true;
}

void SaveFrameworkSettings(const KivoFrameworkSettings& record) {
    try {
        // Trouble can come back as a note or be thrown as a system_error. Both end in the log, so
        // neither interrupts the caller.
        if (const std::string note =
                Files().Replace(SettingsFilePath(record), Config::EncodeStringStream(ToJson(record)));
            !note.empty()) {
            LogError("The settings file: {}", note);
        }
    } catch (const std::system_error& error) {
        LogError("The settings file cannot be written: {}", error.what());
    }
}

void SetConfigValues(KivoFrameworkSettings& record) {
    ForEachRemoteKey([&](const Field& field, const KivoConfigAttribute& mark) {
        const std::optional<std::string> text = providers::Outside().remoteValues->Find(mark.Id);
        // Without a remote value the field keeps what the shipped asset or the settings file gave
        // it. The return leaves only this visit, and the walk goes on.
        if (!text) {
            return;
        }
        // Caught inside the visit, so a bad value costs only its own field and the later ones are
        // still set.
        try {
            if (mark.IsJson) {
                SetFromJson(field, &record, *text);
            } else {
                SetFromText(field, &record, KivoConfigValue(*text));
            }
        } catch (const DataError& error) {
            LogWarning("The remote value \"{}\" is ignored: {}.", mark.Id, error.what());
        }
    });
}

std::vector<ConfigDetails> GetDefaultConfigDetails(const KivoFrameworkSettings& record) {
    std::vector<ConfigDetails> details;
    ForEachRemoteKey([&](const Field& field, const KivoConfigAttribute& mark) {
        // Picks the form by the same flag as SetConfigValues does, so a key is listed in the form
        // in which its remote value is read.
        details.push_back({mark.Id, mark.IsJson ? FieldJson(field, &record) : FieldText(field, &record)});
    });
    return details;
}

NameMap<std::string> GetConfigValues(const KivoFrameworkSettings& record) {
    NameMap<std::string> values;
    for (ConfigDetails& entry : GetDefaultConfigDetails(record)) {
        // The list belongs to this loop alone, so its texts can be moved out.
        values.emplace(std::move(entry.Key), std::move(entry.Value));
    }
    return values;
}

std::string FieldText(const Field& field, const void* object) {
    // Tested first because the last line would otherwise write the whole pair as JSON instead of
    // the one text that Value() gives.
    if (field.Is<KivoPlatformSpecificString>()) {
        return field.Get<KivoPlatformSpecificString>(object).Value();
    }
    if (field.Is<std::string>()) {
        // Returned bare, since JSON would put quotes round it: OK stays OK.
        return field.Get<std::string>(object);
    }
    if (field.Is<char>()) {
        return {field.Get<char>(object)};
    }
    if (field.Is<bool>()) {
        return providers::TextOf(field.Get<bool>(object));
    }
    if (field.Is<float>()) {
        return providers::TextOf(field.Get<float>(object));
    }
    // Whole numbers end up here too. Their JSON is plain digits, so 3 gives "3", which LongValue
    // can read back.
    return FieldJson(field, object);
}

} // namespace KivoGames::Framework::Settings::Extensions::KivoFrameworkSettingsExtension
