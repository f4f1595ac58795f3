#include "app/game_types.h"
#include "engine/assets/asset_store.h"
#include "engine/data/type_registry.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/text/rich_text.h"
#include "fuzz_run.h"
#include "harnesses.h"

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
    Assets().Define("fuzz/scene", std::string(bytes));
    try {
        Instantiate(LoadTemplate("fuzz/scene"));
    } catch (const DataError&) {
        return;
    }
    // Far enough for every component to be created, started and updated.
    for (int frame = 0; frame < 3; ++frame) {
        run.Tick(1.0 / 60);
    }
}

} // namespace fuzz
