#include "app/game_types.h"
#include "engine/assets/asset_store.h"
#include "engine/data/type_registry.h"
#include "engine/engine_settings.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/text/rich_text.h"
#include "fuzz_run.h"
#include "harnesses.h"
#include "providers/local_providers.h"

namespace fuzz {

using namespace engine;

void ReadPreferences(std::string_view bytes) {
    SharedRun();
    PutDataFile("preferences.json", bytes);
    const PreferenceStore store;
}

void ReadRichText(std::string_view bytes) {
    const RichText text = RichText::Parse(bytes);
    std::size_t covered = 0;
    for (const RichText::Span& span : text.spans) {
        if (span.begin != covered || (span.link && *span.link >= text.links.size())) {
            throw BrokenPromise("the spans do not cover the text in order");
        }
        covered += span.length;
    }
    if (covered != text.plain.size()) {
        throw BrokenPromise("the spans do not cover the text");
    }
}

void ReadSceneData(std::string_view bytes) {
    // A run of its own, since what a scene makes may change the run in any way.
    EndSharedRun();
    Application run(QuietRunOptions());
    app::RegisterGameTypes(Types());
    providers::Install(providers::MakeLocalProviders({}));
    // The same bytes as an asset, a template and a scene, which differ only at the top.
    const std::string scene = "scenes/fuzz";
    for (const std::string& path : std::array<std::string, 3>{"fuzz/asset", "fuzz/template", scene}) {
        Assets().Define(path, std::string(bytes));
    }
    // Held, so that the run's own settings are the ones that gain the scene.
    const AssetRef<EngineSettings> settings = Assets().Load<EngineSettings>("settings/engine");
    settings->scenes.push_back(scene);
    const auto play = [&run] {
        // Far enough for every component to be created, started and updated.
        for (int frame = 0; frame < 3; ++frame) {
            run.Tick(1.0 / 60);
        }
    };
    try {
        Assets().LoadAny("fuzz/asset");
    } catch (const DataError&) {
    }
    try {
        Instantiate(LoadTemplate("fuzz/template"));
        play();
    } catch (const DataError&) {
    }
    try {
        Scenes().Load(scene, LoadMode::Single);
        play();
    } catch (const DataError&) {
    }
}

} // namespace fuzz
