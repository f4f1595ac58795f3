/*
 * Pins down how random draws, shuffling and neighbour lookups behave on small int lists, and how a
 * dictionary stored as two parallel lists is read, written and copied. The sequence helpers draw
 * from the run's shared generator. Tests either sample it many times through Outcomes or copy its
 * state beforehand, so that the expected draws can be replayed. The dictionary tests go through
 * JSON, where keys and values are paired by position.
 */
#include "support/test_run.h"
#include "template/extensions/sequence_extensions.h"
#include "template/extensions/serialized_dictionary.h"

#include <set>

namespace KivoGames {
namespace {

using namespace engine;
using namespace SequenceExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using Sequences = support::TestRun;
using Dictionaries = support::TestRun;
using Numbers = std::vector<int>;

bool IsEven(int number) {
    return number % 2 == 0;
}

// Samples often enough that a one in five candidate is practically certain to turn up. The set
// sorts and drops repeats, so callers list the distinct outcomes in ascending order.
std::set<int> Outcomes(FunctionRef<int()> draw) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(draw());
    }
    return seen;
}

TEST_F(Sequences, DrawsReachEveryCandidateAndNothingElse) {
    const Numbers list{1, 2, 3, 4, 2};
    const auto onlyThree = [](int number) { return number == 3 ? 9 : 0; };
    EXPECT_THAT(Outcomes([&] { return GetRandom(list); }), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Outcomes([] { return GetRandom(Numbers{7}); }), ElementsAre(7));
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, IsEven); }), ElementsAre(2, 4));
    // The second 2 sits at index 4, yet a drawn 2 is reported at index 1, its first place.
    EXPECT_THAT(Outcomes([&] { return GetRandomIndex(list, IsEven); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return GetRandomDistinct(list, Numbers{1, 2}); }), ElementsAre(3, 4));
    // Excluding every candidate falls back on the whole list instead of giving nothing.
    EXPECT_THAT(Outcomes([&] { return GetRandomDistinct(list, list); }), ElementsAre(1, 2, 3, 4));
    // The weights are 0, 0, 9, 0, 0. The first item has one chance on top of its weight, so 1
    // still appears, about once in ten draws.
    EXPECT_THAT(Outcomes([&] { return GetRandomPriority(list, onlyThree); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return GetRandomPriority(list, IsEven, onlyThree); }), ElementsAre(2));
}

TEST_F(Sequences, AnEmptyChoiceGivesTheDefaultAndDrawsNothing) {
    // A copy of the generator's state. If any call below drew a number, the two next values at the
    // end would differ.
    RandomGenerator before = Random();
    Numbers one{7};
    EXPECT_EQ(GetRandom(Numbers{}), 0);
    EXPECT_EQ(GetRandom(one, IsEven), 0);
    EXPECT_EQ(GetRandomIndex(one, IsEven), -1);
    EXPECT_EQ(GetRandomDistinct(one, Numbers{}, 0), 0);
    EXPECT_EQ(GetRandomPriority(Numbers{}, std::identity{}), 0);
    Shuffle(one);
    Numbers none;
    Shuffle(none);
    EXPECT_EQ(Random().Value(), before.Value());
}

TEST_F(Sequences, TheFirstWeightHasOneChanceMore) {
    int firsts = 0;
    for (int i = 0; i < 6000; ++i) {
        // The chances are 0 + 1 against 5, so index 0 is due in one of six draws: 1000 of 6000.
        // The tolerance of 100 is over three standard deviations.
        firsts += GetPriorityRandomIndex(Numbers{0, 5}) == 0;
    }
    EXPECT_NEAR(firsts, 1000, 100);
    EXPECT_THAT(Outcomes([] { return GetPriorityRandomIndex(Numbers{0, 0, 0}); }), ElementsAre(0));
    EXPECT_EQ(GetPriorityRandomIndex(Numbers{-2, -1}), -1);
}

TEST_F(Sequences, ShuffleSwapsFromTheBack) {
    // Must be copied before Shuffle advances the shared generator. Four items take three draws,
    // with the places 3, 2 and 1 swapped in that order. Another order or an extra draw gives
    // another result for the same seed.
    RandomGenerator same = Random();
    Numbers shuffled{1, 2, 3, 4};
    Numbers expected = shuffled;
    for (const int place : {3, 2, 1}) {
        std::swap(expected[same.Range(0, place + 1)], expected[place]);
    }
    Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
}

TEST_F(Sequences, Neighbours) {
    const Numbers list{1, 2, 3};
    struct Case {
        int current;
        bool loop;
        int previous, next;
    };
    // Without looping, a step past either end gives the default 0. An item that is not in the
    // list, here 9, gives the last item as its previous one when looping, but 0 as its next.
    for (const auto [current, loop, previous, next] : {Case{2, false, 1, 3},
                                                       {1, false, 0, 2},
                                                       {1, true, 3, 2},
                                                       {3, false, 2, 0},
                                                       {3, true, 2, 1},
                                                       {9, true, 3, 0}}) {
        EXPECT_EQ(GetPrevious(list, current, loop), previous) << current;
        EXPECT_EQ(GetNext(list, current, loop), next) << current;
        EXPECT_EQ(GetPrevious(Numbers{}, current, loop), 0);
        EXPECT_EQ(GetNext(Numbers{}, current, loop), 0);
    }
    EXPECT_THAT(TakeLast(list, 2), ElementsAre(2, 3));
    EXPECT_EQ(TakeLast(list, 5), list);
    EXPECT_THAT(TakeLast(list, -1), IsEmpty());
}

TEST_F(Dictionaries, AreRebuiltFromTheirListsAndStoredAsTheyNowAre) {
    Utilities::SerializedDictionary<std::string, int> map;
    // The key "a" comes twice, and the later value 3 replaces 1.
    FromJson(map, R"({"keyData": ["a", "b", "a"], "valueData": [1, 2, 3]})", "test");
    EXPECT_THAT(map, UnorderedElementsAre(Pair("a", 3), Pair("b", 2)));
    // The key "e" has no value and is dropped. Reading also replaces the earlier entries instead
    // of adding to them.
    FromJson(map, R"({"keyData": ["c", "d", "e"], "valueData": [1, 2]})", "test");
    map["d"] = 5;

    // A fresh dictionary shows that the current entries are written, with "d" as 5, and not the
    // lists that were read.
    decltype(map) reloaded;
    FromJson(reloaded, ToJson(map), "test");
    EXPECT_THAT(reloaded, UnorderedElementsAre(Pair("c", 1), Pair("d", 5)));
}

struct Signpost final : Component {
    struct Places : Utilities::SerializedDictionary<int, Ref<SceneObject>> {};

    static void Describe(Fields<Signpost>& fields) { fields.Add("places", &Signpost::places); }

    Places places;
};

TEST_F(Dictionaries, ReferencesInACopyLeadIntoTheCopy) {
    // The type has to be registered before the JSON names it.
    Types().Add<Signpost>();
    const auto copy = Instantiate(Make<Signpost>(R"({"children": [{"name": "Inn"}],
        "components": {"Signpost": {"places": {"keyData": [4], "valueData": ["@Inn"]}}}})"));
    EXPECT_EQ(copy->places.at(4), copy->Object().Find("Inn"));
}

} // namespace
} // namespace KivoGames
