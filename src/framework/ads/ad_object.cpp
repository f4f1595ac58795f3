/*
 * Runs what all adverts share: asking, retrying, reporting and ending. AutoFetch is the one gate
 * in front of Request, and the backoff's retry passes through it too, so clearing autoFetch stops
 * both. Full-screen adverts add a loaded flag, which Fetch and expiry clear and whose changes are
 * sent on to listeners.
 */
#include "framework/ads/ad_object.h"

#include "framework/kivo_log.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Ads {
namespace {

void LogLine(std::string_view tag, std::string_view mediation, std::string_view adUnit, std::string_view message) {
    KivoLog::Log(tag, fmt::format("{} - Mediation: {} - AdUnit: {} - {}", tag, mediation, adUnit, message));
}

} // namespace

// tag is only a view, so the text behind logTag must outlive the object, as a static TAG does.
AdObject::AdObject(std::string_view logTag, std::shared_ptr<Analytics::KivoAnalytics> analytics,
                   std::string mediationName, std::string unit, bool fetchesAutomatically)
    : kivoAnalytics(std::move(analytics)), adUnit(std::move(unit)), autoFetch(fetchesAutomatically),
      backoff(ExponentialBackoff::CreateExpBackoff([this] { AutoFetch(); }, std::string(logTag))), tag(logTag),
      mediation(std::move(mediationName)) {}

void AdObject::AutoFetch() {
    if (autoFetch) {
        Request();
    } else {
        DebugLog("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
    }
}

void AdObject::Destroy() {
    DebugLog("Destroy");
    autoFetch = false;
    backoff.Stop();
    StopAllRoutines();
    UnregisterEvents();
}

void AdObject::DebugLog(std::string_view message) const {
    LogLine(tag, mediation, adUnit, message);
}

void AdObject::LogCreation(std::string_view format) const {
    LogLine(tag, "", "", fmt::format("Creating an {} for ad unit {}", format, adUnit));
}

void AdObject::RegisterEvents() {
    DebugLog("RegisterEvents");
}

void AdObject::UnregisterEvents() {
    DebugLog("UnregisterEvents");
    subscriptions.emplace();
    OnAdFailed.Clear();
}

void FullScreenAd::Fetch() {
    DebugLog("Fetch");
    SetLoaded(false);
}

void FullScreenAd::Show(const std::string& newPlacement) {
    placement = newPlacement;
    DebugLog("Show");
}

void FullScreenAd::OnAdExpiredCallback() {
    DebugLog("OnAdExpiredCallback");
    SetLoaded(false);
    AutoFetch();
}

void FullScreenAd::UnregisterEvents() {
    AdObject::UnregisterEvents();
    OnAvailabilityChanged.Clear();
}

void FullScreenAd::SetLoaded(bool loaded) {
    // The exchange returns the old value, so listeners hear changes only: a second
    // SetLoaded(false) in a row is silent.
    if (std::exchange(isLoaded, loaded) != loaded) {
        OnAvailabilityChanged(loaded);
    }
}

void FullScreenAd::RetryAndReportFailure() {
    if (autoFetch) {
        // The first step of the series has no delay, so Request can already run in here, before
        // OnAdFailed is raised.
        backoff.Start();
    }
    OnAdFailed();
}

} // namespace KivoGames::Framework::Ads
