/*
 * Builds scene objects and assets from JSON and checks references, overrides, bound calls,
 * lifetime and error messages. The fixture registers the types and defines the template "pair" at
 * launch; the tests then load or instantiate documents by name. In this JSON "@Right" means an
 * object of the same tree, a plain name means a document, and "book#p1" means a named asset inside
 * one. A test that calls Relaunch defines its own documents after it.
 */
#include "engine/assets/asset_reference.h"
#include "engine/assets/asset_store.h"
#include "support/probe.h"
#include "support/test_run.h"

namespace engine {
namespace {

using support::Probe;

// Can point to another of its kind, which allows nested pages and a document that needs itself.
// Only "text" must be given; "next" may be left out.
struct Note final : Asset {
    static void Describe(Fields<Note>& fields) {
        fields.Add("text", &Note::text).Required();
        fields.Add("next", &Note::next);
    }
    void Preload() override {
        // Makes a load fail after its JSON has been read without error.
        if (text == "torn") {
            throw std::runtime_error("it is torn");
        }
    }

    std::string text;
    AssetRef<Note> next;
};

struct NoteHolder final : Component {
    static void Describe(Fields<NoteHolder>& fields) { fields.Add("note", &NoteHolder::note); }

    AssetRef<Note> note;
};

class SceneDataTest : public support::TestRun {
protected:
    void OnLaunched() override {
        Types().Add<Probe, Note, NoteHolder>();
        // Right's onPing holds two calls: the first names Left but no argument, the second has a
        // fixed argument of 100 but no target.
        Assets().Define("pair", R"({"name": "Pair", "children": [
            {"name": "Left", "components": {"Probe": {"number": 1, "other": "@Right"}}},
            {"name": "Right", "components": {"Probe": {"number": 2,
                "onPing": [{"action": "Add", "target": "@Left"}, {"action": "Add", "argument": 100}]}}}]})");
    }
};

TEST_F(SceneDataTest, EachUseOfATemplateKeepsItsOwnReferencesAndTakesOverrides) {
    const Ref<SceneObject> root = Make(R"({"children": [
        {"template": "pair", "name": "A"},
        {"template": "pair", "name": "B", "components": {"Probe": {"other": "@A/Right"}},
         "overrides": {"Left": {"position": [3, 4], "components": {"Probe": {"number": 7}}}}}]})");
    const auto probe = [&](const char* pair, const char* side) { return root->Find(pair)->Find(side)->Get<Probe>(); };

    EXPECT_EQ(probe("A", "Left")->other, probe("A", "Right"));
    // "@Right" is resolved within each copy, so B's Left must find B's Right although A holds an
    // object of the same name.
    EXPECT_EQ(probe("B", "Left")->other, probe("B", "Right"));
    EXPECT_EQ(root->Find("B")->Get<Probe>()->other, probe("A", "Right"));
    EXPECT_EQ(probe("A", "Left")->number, 1);
    EXPECT_EQ(probe("B", "Left")->number, 7);
    EXPECT_EQ(probe("B", "Left")->Object().LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(SceneDataTest, BoundCallsReachTheCopyAndOutlastClear) {
    const Ref<SceneObject> pair = Instantiate(LoadTemplate("pair"));
    const Ref<Probe> right = pair->Find("Right")->Get<Probe>();
    // Clear drops this call, which was added in code, but keeps the two from the data. Right goes
    // from 2 to 102 through the fixed 100; with this call still there it would reach 112. Left's
    // call has no argument of its own and takes the 10 passed in: 1 + 10 = 11.
    right->onPing.Add(right.Get(), &Probe::Add);
    right->onPing.Clear();
    right->onPing(10);

    EXPECT_EQ(pair->Find("Left")->Get<Probe>()->number, 11);
    EXPECT_EQ(right->number, 102);
    EXPECT_EQ(LoadTemplate("pair")->Find("Left")->Get<Probe>()->number, 1);
}

TEST_F(SceneDataTest, TemplatesMayReferToEachOther) {
    // "pong" does not exist yet when "ping" names it, so the name can be looked up only on
    // loading, and that load has to end although each document needs the other.
    Assets().Define("ping", R"({"components": {"Probe": {"other": "pong"}}})");
    Assets().Define("pong", R"({"components": {"Probe": {"other": "ping"}}})");
    const Ref<Probe> ping = LoadTemplate("ping")->Get<Probe>();
    EXPECT_EQ(ping->other->other, ping);
    EXPECT_TRUE(ping->Object().IsTemplate());
    EXPECT_EQ(support::TakeJournal(), "");
}

TEST_F(SceneDataTest, BadDataGivesOneErrorWithItsFileAndPlace) {
    // Pairs the JSON of "bad" with a part of the message it must give. The 500 brackets must end
    // in an error rather than a stack overflow, and 3000000000 is whole but out of range.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "bad: parse error at line 1"},
        {R"({"name": "a", "name": "b"})", "bad: \"name\" stands twice"},
        {std::string(500, '['), "bad: nested too deeply"},
        {R"({"postion": [0, 0]})", "bad at postion: an object has no such key"},
        {R"({"children": [{}, {"size": [1]}]})", "bad at children[1].size: expected a list of 2 numbers"},
        {R"({"components": {"Prob": {}}})", "bad at components.Prob: there is no such component class"},
        {R"({"components": {"Probe": {"numbr": 1}}})", "components.Probe.numbr: there is no such field"},
        {R"({"components": {"Probe": {"number": 1.5}}})", "Probe.number: expected a whole number"},
        {R"({"components": {"Probe": {"number": 3000000000}}})", "Probe.number: expected a number from"},
        {R"({"components": {"Probe": {"other": "@Nobody"}}})", "other: there is no object called \"Nobody\""},
        {R"({"components": {"Probe": {"other": "pair"}}})", "other: \"Pair\" has no Probe"},
        {R"({"components": {"Probe": {"other": "@x"}}, "children": [{"name": "x"}, {"name": "x"}]})", "equally near"},
        {R"({"components": {"Probe": {"onPing": [{"action": "Ad"}]}}})", "onPing[0].action: no component there"},
        {R"({"children": [{"template": "bad"}]})", "bad at children[0].template: bad: the template contains itself"},
        {R"({"template": "missing"})", "missing: there is no such document"},
        {R"({"template": "../outside"})", "not a name within the content folder"},
        {R"({"template": "pair", "overrides": {"Middle": {}}})", "overrides.Middle: there is no object"},
        {R"({"components": {"NoteHolder": {"note": {"type": "Note"}}}})", "NoteHolder.note: \"text\" is missing"},
        {R"({"components": {"NoteHolder": {"note": "settings/engine"}}})", "expected a Note, found a EngineSettings"},
        {R"({"components": {"NoteHolder": {"note": "#none"}}})", "holds no asset called \"none\""},
        {R"({"components": {"NoteHolder": {"note": "loop"}}})", "the asset needs itself"},
    };
    for (const auto& [json, message] : cases) {
        // A new run for each case keeps the previous "bad" from being found again.
        Relaunch();
        Assets().Define("loop", R"({"type": "Note", "text": "", "next": "loop"})");
        Assets().Define("bad", json);
        EXPECT_THAT([] { LoadTemplate("bad"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST_F(SceneDataTest, AnAssetIsSharedWhileHeldAndFreedAfterwards) {
    Assets().Define("book",
                    R"({"type": "Note", "text": "cover", "next": {"type": "Note", "name": "p1", "text": "one"}})");
    auto page = Assets().Load<Note>("book#p1");
    EXPECT_EQ(page->Name(), "p1");
    EXPECT_EQ(Assets().Load<Note>("book")->next, page);

    // The exchange moves the last strong reference into a temporary that dies with this statement.
    // The watch is therefore expired unless the store itself keeps the page alive.
    const std::weak_ptr<Note> watch = std::exchange(page, nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SceneDataTest, ASeparatelyStoredTemplateArrivesOnTheNextFrameOrSaysWhyNot) {
    Assets().Define("torn", R"({"components": {"NoteHolder": {"note": {"type": "Note", "text": "torn"}}}})");
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    std::vector<std::string> results;
    const auto record = [&](Ref<SceneObject> object, const std::string& error) {
        results.push_back(object ? object->Path() : error);
    };
    for (const char* path : {"pair", "missing", "torn"}) {
        AssetReference{path}.InstantiateAsync(&App(), parent, record);
    }
    {
        // Gone before the next frame, so its request must neither call record nor leave an object
        // behind.
        const Owner impatient;
        AssetReference{"pair"}.InstantiateAsync(&impatient, parent, record);
    }
    EXPECT_THAT(results, testing::IsEmpty());

    Step();
    EXPECT_THAT(results, testing::ElementsAre("parent/Pair", "missing: there is no such document", "torn: it is torn"));
    EXPECT_EQ(Scenes().Backstage().Top().ChildCount(), 0u);
}

} // namespace
} // namespace engine
