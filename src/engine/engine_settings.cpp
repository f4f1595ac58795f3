/*
 * Ties the names in the settings data to members; only productName and version must be given, so a
 * new object read without "sortingLayers" keeps its single layer "Default".
 */
#include "engine/engine_settings.h"

namespace engine {

void EngineSettings::Describe(Fields<EngineSettings>& fields) {
    fields.Add("productName", &EngineSettings::productName).Required();
    fields.Add("version", &EngineSettings::version).Required();
    fields.Add("identifier", &EngineSettings::identifier);
    fields.Add("scenes", &EngineSettings::scenes);
    fields.Add("sortingLayers", &EngineSettings::sortingLayers);
    fields.Add("qualityLevels", &EngineSettings::qualityLevels);
    fields.Add("languages", &EngineSettings::languages);
}

} // namespace engine
