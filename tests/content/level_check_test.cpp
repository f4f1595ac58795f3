/*
 * Adds faulty levels and one shared picture to the running asset store, checks the levels, and
 * compares the findings with an exact list. Each definition is built to trigger particular
 * findings: the levels vary in layout, steps and words, while the picture's answer areas vary in
 * place and size. Areas and sub-steps meet through names of the form "faulty#tiny", so a sub-step
 * of another level, or one with no such area, is reported as having none. Findings on shipped
 * levels are dropped before the comparison.
 */
#include "content/check/check.h"

#include "app/game_types.h"
#include "engine/assets/asset_store.h"
#include "support/test_run.h"

namespace {

using engine::Assets;

/// The shipped content, with faulty levels added.
class LevelCheckTest : public support::TestRun {
protected:
    // The documents below name game types such as Level and SubStepArea, which the engine knows
    // only once they are registered.
    void OnLaunched() override { app::RegisterGameTypes(engine::Types()); }

    // The steps are pasted between the brackets of levelSteps, so the text holds any number of
    // step objects separated by commas. The level always gets exactly one picture, whatever its
    // layout.
    static void DefineLevel(const std::string& path, std::string_view layout, std::string_view steps) {
        Assets().Define(path, fmt::format(R"({{"type": "Level", "compositionContainerGroup": "templates/layouts/{}",
            "compositionRef": ["picture"], "completeText": "bakery", "levelSteps": [{}]}})",
                                          layout, steps));
    }

    /// A square answer area of the level "faulty".
    static std::string Area(std::string_view subStep, float x, float halfSide) {
        // The corners are relative to the position: x 4.8 with half a side of 0.5 spans 4.3 to
        // 5.3. Doubled braces are how fmt writes a single one.
        return fmt::format(R"({{"name": "{0}", "position": [{1}, 0], "components": {{
            "PolygonCollider": {{"paths": [[[-{2}, -{2}], [-{2}, {2}], [{2}, {2}], [{2}, -{2}]]]}},
            "SubStepArea": {{"levelSubStep": "faulty#{0}"}}}}}})",
                           subStep, x, halfSide);
    }
};

TEST_F(LevelCheckTest, ReportsWhatWouldKeepALevelFromBeingWon) {
    // Shortens the reach of the X-ray lens to 1 each way, so that the area at x 3, which spans 2.5
    // to 3.5, is beyond it.
    Assets().Define("templates/lenses/xray", R"({"template": "templates/lenses/lens",
        "overrides": {"Root": {"components": {"UncoverToolMovement": {"maxWorldBounds": [1, 1]}}}}})");
    // One area for each geometric fault: the first crosses the frame's edge, the second is only
    // 0.4 wide, and the third is out of the lens's reach.
    Assets().Define("picture", fmt::format(R"({{"components": {{"Composition": {{"compositionActors": ["@"]}},
        "CompositionActor": {{"hintAreas": ["@outside", "@tiny", "@far"]}}}}, "children": [{}, {}, {}]}})",
                                           Area("outside", 4.8f, 0.5f), Area("tiny", 0, 0.2f), Area("far", 3, 0.5f)));
    // The stacked layout has more frames than the single picture can fill, which gives this level
    // its second finding.
    DefineLevel("stepless", "stacked", "");
    // The word is a bare string instead of one entry a language, and the areas of the picture
    // belong to "faulty", so "snow" has none.
    DefineLevel("plain", "single", R"({"levelQuestion": "bakery-thief", "predefinedLevelSubSteps": [
        {"type": "LevelSubStepWithText", "name": "snow", "hintText": "bakery-thief", "text": "Snow"}]})");
    // The first step has an unknown question and no sub-steps. The second mixes a word with an
    // image, leaves out Spanish, and names "absent", for which the picture has no area. The third
    // uncovers XRay, which brings in the checks of the lens's reach and of the art on that layer.
    DefineLevel("faulty", "single", R"(
        {"levelQuestion": "untold"},
        {"levelQuestion": "bakery-thief", "predefinedLevelSubSteps": [
            {"type": "LevelSubStepWithText", "name": "outside", "hintText": "bakery-thief",
             "text": {"English": "☃", "German": "Schnee"}},
            {"type": "LevelSubStepWithImage", "name": "tiny", "hintText": "bakery-thief", "image": "art/ui/box"},
            {"type": "LevelSubStep", "name": "absent", "hintText": "bakery-thief"}]},
        {"levelQuestion": "bakery-thief", "uncoverLayerType": "XRay", "predefinedLevelSubSteps": [
            {"type": "LevelSubStep", "name": "far", "hintText": "bakery-thief"}]})");

    checking::Findings findings;
    checking::CheckLevels(findings);
    std::vector<std::string> lines = findings.Lines();
    // The shipped levels suffer from the shortened reach too.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("levels/"); });
    EXPECT_THAT(lines, testing::UnorderedElementsAre(
                           "stepless: it has no steps", "stepless: it has fewer pictures than its layout has frames",
                           "faulty: the term Question/untold is missing in every language",
                           "faulty: the step \"untold\" has no sub-steps",
                           "faulty: the step \"bakery-thief\" must list either words or images",
                           "faulty: the word of \"outside\" is missing in Spanish",
                           "faulty: the word of \"outside\" in English has U+2603, which the font lacks",
                           "faulty: the sub-step \"absent\" has no answer area",
                           "plain: the word of \"snow\" is one text for every language, not one a language",
                           "plain: the sub-step \"snow\" has no answer area",
                           "picture: an area of \"outside\" lies outside its frame",
                           "picture: an area of \"tiny\" is too small for a finger, even at full zoom",
                           "picture: an area of \"far\" is beyond the lens's reach",
                           "picture: an area of \"far\" needs art on the layer XRay"));
}

} // namespace
