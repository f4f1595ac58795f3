/*
 * Bakes a small content folder in which sound and faulty documents lie side by side, then compares
 * every line of the content check with the faults that were planted. The bake comes first because
 * the run reads its content from the baked folder. The match is one to one in any order, so a
 * missed fault, a doubled report or a complaint about a sound document fails the test.
 */
#include "content/bakery.h"

#include "content/check/check.h"

namespace {

using CheckTest = Bakery;

auto Fault(const std::string& document, const std::string& problem) {
    return testing::AllOf(testing::StartsWith(document), testing::HasSubstr(problem));
}

TEST_F(CheckTest, ReportsEachFaultWithItsDocumentAndNothingElse) {
    // Replaces the settings that the fixture wrote. No document is put at scenes/lost, while both
    // languages stay listed so that a term without German counts as a fault.
    Put("settings/engine.json", R"({"type": "EngineSettings", "productName": "Test", "version": "1",
                                    "scenes": ["scenes/good", "scenes/lost"],
                                    "languages": ["English", "German"]})");
    Put("scenes/good.json", R"({"objects": [{"template": "templates/good"}]})");
    Put("templates/good.json", R"({"components": {"BoxCollider": {}}})");
    Put("text/good.json", R"({"Size": {"English": "Size", "German": "Größe"}})");

    Put("scenes/bad.json", R"({"objects": [{"components": {"BoxCollider": {"radius": 1}}}]})");
    Put("templates/torn.json", "{");
    Put("templates/hoard.json", R"({"assets": [{"type": "Nothing", "name": "a"}]})");
    Put("templates/dancer.json", R"({"components": {"Animator": {"states": [{"clip": {"type": "AnimationClip",
        "tracks": [{"target": "Foot", "property": "X", "keys": []}]}}]}}})");
    Put("clip.json", R"({"type": "AnimationClip", "length": 0})");
    // The term Size is already in text/good, so the finding falls on this document and names the
    // other.
    Put("text/more.json", R"({"Size": {"English": "a", "German": "b"}})");
    // One document with two findings: Half has no German, and the snowman is U+2603.
    Put("levels/a/terms.json", R"({"Half": {"English": "Half"}, "Snow": {"English": "☃", "German": "Schnee"}})");
    BakeWithoutErrors();

    EXPECT_THAT(checking::CheckContent().Lines(),
                testing::UnorderedElementsAre(
                    Fault("settings/engine", "scenes/lost"), Fault("scenes/bad", "radius"), Fault("templates/torn", ""),
                    Fault("templates/hoard", "Nothing"), Fault("templates/dancer", "Foot"), Fault("clip", "above zero"),
                    Fault("text/more", "text/good"), Fault("levels/a/terms", "Half is missing in German"),
                    Fault("levels/a/terms", "U+2603")));
}

} // namespace
