/*
 * Lets a remote configuration be fetched repeatedly and prints the settings each time. Init hands
 * the base class a callback that calls Reset, and Reset prepares for the next completion, which
 * OnCompleteAction turns into text on the label.
 */
#include "devtools/testers/remote_config_tester.h"

#include "framework/config/kivo_framework_settings_extension.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Testing {
using namespace Settings::Extensions::KivoFrameworkSettingsExtension;

void RemoteConfigTester::Init(engine::Ref<engine::Label> label) {
    Init(true, nullptr, [this] { Reset(); });
    remoteDataText = label;
}

void RemoteConfigTester::Reset() {
    isInitialized = false;
    onComplete.Add(this, &RemoteConfigTester::OnCompleteAction);
}

void RemoteConfigTester::OnCompleteAction() {
    Reset();
    // Comes before the loop because the list is read from the same settings object.
    SetConfigValues(*kivoFrameworkSettings);
    // Assigned and not appended, so "Fetching..." or an earlier list disappears.
    remoteDataText->text = "Remote Config Settings: \n";
    for (const ConfigDetails& entry : GetDefaultConfigDetails(*kivoFrameworkSettings)) {
        remoteDataText->text += fmt::format("{}: {}\n", entry.Key, entry.Value);
    }
}

} // namespace KivoGames::Framework::Testing
