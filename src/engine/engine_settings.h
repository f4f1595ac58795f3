#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// What the engine needs to know about the game that it runs: the asset "settings/engine".
struct EngineSettings final : Asset {
    static void Describe(Fields<EngineSettings>& fields);

    std::string productName;
    std::string version;
    /// The name by which stores know the game, such as "com.example.game".
    std::string identifier;
    /// The build list: the paths of the scenes that can be loaded. A run opens with the first.
    std::vector<std::string> scenes;
    /// From back to front.
    std::vector<std::string> sortingLayers{"Default"};
    std::vector<std::string> qualityLevels;
    /// The first is the one that a new player gets.
    std::vector<std::string> languages;
};

} // namespace engine
