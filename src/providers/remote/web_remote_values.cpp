/*
 * Serves texts by key from a JSON document that is downloaded or, while still fresh, taken from a
 * cache file. Fetch fills only `fetched`; Activate copies that into `active`, which Find asks
 * before the defaults, so new values take effect only when the caller activates them after the
 * fetch has ended. The download works on its own copy of the options and hands its result to a
 * closing function, which stores it, writes the cache and tells the caller.
 */
#include "providers/remote/web_remote_values.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"
#include "providers/installation_id.h"

#include <nlohmann/json.hpp>

namespace providers {

using namespace engine;

namespace {

constexpr std::string_view CACHE_FILE = "remote-values-cache.json";

// `source` holds the fingerprint of the address that the values came from, so that a changed
// address does not get the values of the old one.
struct Cache {
    static void Describe(Fields<Cache>& fields) {
        fields.Add("source", &Cache::source);
        fields.Add("fetchedAt", &Cache::fetchedAt);
        fields.Add("values", &Cache::values);
    }

    std::string source;
    double fetchedAt = 0;
    NameMap<std::string> values;
};

/// Tells one address from another without keeping it, since it may carry a secret.
std::string Fingerprint(const std::string& url) {
    // The standard promises equal hashes only within one run. Should the hash differ in a later
    // one, the cache counts as another address's and the values are fetched again.
    return fmt::format("{:x}", std::hash<std::string>{}(url));
}

NameMap<std::string> ParseValues(const std::string& text) {
    // Not the engine's ordered form, which takes quadratic time over a document with very many keys.
    const auto document = nlohmann::json::parse(text, nullptr, false, true);
    // The parser is told not to throw, so broken text yields a discarded value, which is no object
    // either and ends here too. Comments in the document are allowed.
    if (!document.is_object()) {
        throw DownloadError("the answer is not a JSON object");
    }
    NameMap<std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_null() || value.is_structured()) {
            LogWarning("The remote value \"{}\" is ignored: it is not a text, a number or a flag.", key);
        } else {
            // A text is taken without its quotes; the rest is written as in JSON, so 5 becomes "5"
            // and true becomes "true".
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return values;
}

} // namespace

void RemoteValuesOptions::Describe(Fields<RemoteValuesOptions>& fields) {
    // The limits are not a field here, so they keep the values that the code gives them.
    fields.Add("url", &RemoteValuesOptions::url);
}

WebRemoteValues::WebRemoteValues(RemoteValuesOptions source) : options(std::move(source)) {
    // Settled once here, so that the download and the cache's fingerprint both work from the same
    // address.
    if (options.url.empty()) {
        options.url = FileUrl(Assets().FilePath(fmt::format("{}.json", SHIPPED_DOCUMENT)));
    }
}

// Nothing has to be checked, but the answer is still posted rather than given directly, as the
// interface promises.
void WebRemoteValues::CheckDependencies(const Owner* owner, std::function<void(bool)> onChecked) {
    Jobs().Post(owner->Life(), [onChecked = std::move(onChecked)] { onChecked(true); });
}

void WebRemoteValues::Fetch(double cacheSeconds, const Owner* owner, Callback onEnded) {
    // Cached values also land in `fetched`, so the caller has to activate them just as after a
    // download.
    if (TakeFromCache(cacheSeconds)) {
        Jobs().Post(owner->Life(), std::move(onEnded));
        return;
    }
    // Carries the result from the download to the closing function. It stays empty when the
    // download or the parsing failed.
    const auto values = std::make_shared<std::optional<NameMap<std::string>>>();
    const auto download = [values, source = options](std::stop_token stop) {
        try {
            *values = ParseValues(Download(source.url, source.limits, stop));
        } catch (const DownloadError& error) {
            // After a stop the error is merely the result of stopping, and not worth a warning.
            if (!stop.stop_requested()) {
                LogWarning("The remote values could not be fetched: {}.", error.what());
            }
        }
    };
    // Two lifetimes matter here: the closing function uses this object, so the job is run for
    // `this`, while `tell` depends on the caller's owner.
    Jobs().Run(this, download, [this, values, tell = WhileAlive(owner, std::move(onEnded))]() mutable {
        // After a failure the values fetched earlier stay and the cache is left alone; the caller
        // is told either way.
        if (*values) {
            fetched = std::move(**values);
            WriteCache();
        }
        tell();
    });
}

std::optional<std::string> WebRemoteValues::Find(std::string_view key) const {
    // A key present in `active` wins even when its text is empty; the default counts only if the
    // key is missing.
    for (const NameMap<std::string>* values : {&active, &defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) {
            return entry->second;
        }
    }
    return std::nullopt;
}

void WebRemoteValues::RequestInstanceToken(const Owner* owner, std::function<void(const std::string&)> onReceived) {
    Jobs().Post(owner->Life(),
                [onReceived = std::move(onReceived)] { onReceived(InstallationId("RemoteValues.InstanceId")); });
}

bool WebRemoteValues::TakeFromCache(double cacheSeconds) {
    Cache cache;
    const std::string path = App().DataPath(CACHE_FILE);
    try {
        // When there is nothing to read, an empty object stands in. The untouched `source` then
        // never equals a fingerprint, which has at least one digit, so the values count as not
        // cached.
        FromJson(cache, Files().Read(path).value_or("{}"), std::string(CACHE_FILE));
    } catch (const UnusableFile& error) {
        // Only an unusable file is set aside; after other errors it stays where it is.
        LogWarning("The cached remote values are ignored: {}; {}.", error.what(), Files().SetAside(path));
    } catch (const std::runtime_error& error) {
        LogWarning("The cached remote values are ignored: {}", error.what());
    }
    // A clock that was set back must not make old values last.
    const double age = Time().UnixSeconds() - cache.fetchedAt;
    // With values fetched at second 1000 and `cacheSeconds` of 3600, the cache serves until just
    // before 4600. A `cacheSeconds` of 0 always fetches.
    if (cache.source != Fingerprint(options.url) || age < 0 || age >= cacheSeconds) {
        return false;
    }
    fetched = std::move(cache.values);
    return true;
}

// A file error is only logged: the values are already in `fetched`, and the cost is a new download
// another time.
void WebRemoteValues::WriteCache() const {
    try {
        if (const std::string note = Files().Replace(
                App().DataPath(CACHE_FILE), ToJson(Cache{Fingerprint(options.url), Time().UnixSeconds(), fetched}));
            !note.empty()) {
            LogWarning("The remote values' cache: {}", note);
        }
    } catch (const std::system_error& error) {
        LogWarning("The remote values could not be cached: {}", error.what());
    }
}

} // namespace providers
