#pragma once

#include "framework/config/kivo_framework_settings.h"

/// How the settings record meets its file in the data folder and its remote keys.
namespace KivoGames::Framework::Settings::Extensions::KivoFrameworkSettingsExtension {

std::string SettingsFilePath(const KivoFrameworkSettings& record);
/// Overwrites the fields that the settings file gives, all of them or none. False when there is no file, or one that
/// cannot be read; such a file is logged and kept aside. The first scene always stays the record's: a file that names
/// another gives the rest of its fields, with a line in the log.
bool LoadFrameworkSettings(KivoFrameworkSettings& record);
/// Replaces the settings file whole. A failure is logged and leaves the old file.
void SaveFrameworkSettings(const KivoFrameworkSettings& record);

/// Copies the remote values in force into the fields that carry a remote key. A value that does not fit its field
/// is logged and left out.
void SetConfigValues(KivoFrameworkSettings& record);
/// The remote keys with their fields' present values, in field order.
std::vector<ConfigDetails> GetDefaultConfigDetails(const KivoFrameworkSettings& record);
/// The same by key, as the remote service takes its defaults.
engine::NameMap<std::string> GetConfigValues(const KivoFrameworkSettings& record);

/// The text form of a described field. A platform string gives the running platform's value.
std::string FieldText(const engine::Field& field, const void* object);

} // namespace KivoGames::Framework::Settings::Extensions::KivoFrameworkSettingsExtension
