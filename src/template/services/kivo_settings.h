#pragma once

#include "engine/render/sprite.h"
#include "template/save/save_data.h"

namespace KivoGames {

enum class AppQualitySettings { Low, Medium, High };

constexpr auto EnumNames(AppQualitySettings) {
    return engine::Names("Low", "Medium", "High");
}

/// What a game tells the template: the asset behind `Kivo::Settings()`.
struct KivoSettings final : engine::Asset {
    static constexpr std::string_view RESOURCE_NAME = "KivoSettings";

    static void Describe(engine::Fields<KivoSettings>& fields);

    AppQualitySettings QualityLevel() const { return qualityLevel; }
    SaveSystem::SaveFormat SaveFormat() const { return saveFormat; }
    bool ShowTouches() const { return showTouches; }

    // For an editor; a running game has no use for them.
    void SetDevModeButtonText() { devModeButtonText = "Enable DEV MODE"; }
    void OnValidate() { SetDevModeButtonText(); }

    AppQualitySettings qualityLevel = AppQualitySettings::High;
    SaveSystem::SaveFormat saveFormat = SaveSystem::SaveFormat::JSON;
    bool showTouches = false;
    engine::AssetRef<engine::Sprite> loadingSprite;
    engine::Color loadingColor{0, 0, 0, 0};
    std::string devModeButtonText = "Enable Dev Mode";
};

} // namespace KivoGames
