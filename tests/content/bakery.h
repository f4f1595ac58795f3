#pragma once

#include "content/bake/bake.h"
#include "support/test_run.h"

#include <fstream>

/// A small content folder of the test's own, and a run that reads what is baked from it.
class Bakery : public support::TestRun {
protected:
    Bakery() {
        options.contentFolder = folders.baked;
        Put("settings/engine.json", R"({"type": "EngineSettings", "productName": "Test", "version": "1",
                                        "sortingLayers": ["Default", "XRay"],
                                        "languages": ["English", "German"]})");
    }

    void Put(const std::string& name, std::string_view text) const {
        std::filesystem::create_directories((folders.sources / name).parent_path());
        std::ofstream(folders.sources / name) << text;
    }

    /// The recipes that were followed.
    std::vector<std::string> BakeWithoutErrors() const {
        const baking::BakeResult result = baking::Bake(folders);
        EXPECT_THAT(result.errors, testing::IsEmpty());
        return result.baked;
    }

    support::TemporaryFolder scratch;
    baking::Folders folders{scratch.Path() + "/sources", baking::FoldersOfThisBuild().fonts, scratch.Path() + "/baked"};
};
