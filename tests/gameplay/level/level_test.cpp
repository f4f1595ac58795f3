/*
 * Checks how level steps are classified, compared and counted, first on steps built in memory and
 * then in the opened game. The last tests open the game on a cursor outside its level and expect a
 * repaired one that can be played on.
 */
#include "gameplay/play_run.h"

#include "engine/storage/preferences.h"
#include "engine/text/localization.h"

namespace LookCloser {
namespace {

using namespace engine;

using Levels = PlayRun;

template <class Form>
SubStepRef SubStepAt(std::string path) {
    const auto subStep = std::make_shared<Form>();
    subStep->SetPath(std::move(path));
    return subStep;
}

TEST_F(Levels, AStepsKindFollowsFromItsSubSteps) {
    const SubStepRef word = SubStepAt<LevelSubStepWithText>("a#word");
    const SubStepRef image = SubStepAt<LevelSubStepWithImage>("a#image");
    const auto kindOf = [](SubStepList list) { return LevelStep{.predefinedLevelSubSteps = list}.LevelUIType(); };
    EXPECT_EQ(kindOf({word}), LevelUIType::Single);
    EXPECT_EQ(kindOf({image}), LevelUIType::Single);
    // A list of one is Single whatever its form. In a longer list one image among the words is
    // enough for HiddenImages.
    EXPECT_EQ(kindOf({word, word}), LevelUIType::HiddenWords);
    EXPECT_EQ(kindOf({word, image}), LevelUIType::HiddenImages);
}

TEST_F(Levels, SubStepsOfOneNameAreOneThing) {
    const SubStepRef key = SubStepAt<LevelSubStep>("a#key");
    const SubStepRef otherKey = SubStepAt<LevelSubStepWithText>("b#key");
    // The name after the # decides, not the path before it or the class. The leading null makes
    // the lookup step over an empty entry.
    EXPECT_TRUE(Contains({nullptr, key}, otherKey));
    EXPECT_EQ(key->GetHashCode(), otherKey->GetHashCode());
    EXPECT_FALSE(Contains({nullptr, SubStepAt<LevelSubStep>("a#lock")}, key));
    EXPECT_FALSE(Contains({key}, nullptr));
}

TEST_F(Levels, AKeyWithoutATranslationShowsItself) {
    EXPECT_EQ(LevelStep{"bakery-thief"}.LevelQuestion(), Localization().Translate("Question/bakery-thief"));
    EXPECT_EQ(LevelStep{"no-such-key"}.LevelQuestion(), "no-such-key");
}

TEST_F(Levels, EachStepHasOneDot) {
    Open(PICNIC); // A single question, a search and a single question.
    const Ref<JsonLevelLoadController> loader = Scenes().FindComponent<JsonLevelLoadController>();
    EXPECT_EQ(loader->GetProgressionCount(), 3);
    EXPECT_EQ(loader->GetProgression(0, 1), 1);
    // Finds inside a search fill no dot: at sub-step 2 of step 1 only step 0 counts.
    EXPECT_EQ(loader->GetProgression(1, 2), 1);
    EXPECT_EQ(loader->GetProgression(2, 0), 2);
    EXPECT_EQ(loader->GetProgression(9, 1), 3);
}

TEST_F(Levels, ALevelNumberAtItsLimitStaysThereWhenTheStepIsPastTheEnd) {
    Open(std::numeric_limits<int>::max(), 9);
    // Step 9 is past the end, and going on to the next level would overflow the int.
    EXPECT_EQ(Cursor(), "2147483647/0/0");
    EXPECT_EQ(TextOf("StageText"), "Stage 2147483648");
}

struct Repair {
    int step;
    int subStep;
    const char* cursor;
};

void PrintTo(const Repair& repair, std::ostream* name) {
    *name << "step " << repair.step << ", sub-step " << repair.subStep;
}

class SavedCursor : public PlayRun, public testing::WithParamInterface<Repair> {};

TEST_P(SavedCursor, IsRepairedAndTheLevelCanBeWon) {
    Preferences().SetInt("CurrentHintStep", GetParam().subStep);
    Open(PICNIC, GetParam().step);
    EXPECT_EQ(Cursor(), GetParam().cursor);
    solver.Solve(1);
    EXPECT_EQ(CloudEvents("levelComplete").size(), 1U);
}

// Picnic has steps 0 to 2. Sub-step 1 of step 0 is past that step's end, so play goes on at step
// 1. Sub-step 3 lies within the search, which starts again at 0. Sub-step 1 of step 2 gives step
// 3, the level's end, while a saved step of 3 or more gives the next level.
INSTANTIATE_TEST_SUITE_P(Levels, SavedCursor,
                         testing::Values(Repair{-3, -1, "1/0/0"}, Repair{0, 1, "1/1/0"}, Repair{1, 3, "1/1/0"},
                                         Repair{2, 1, "1/3/0"}, Repair{3, 9, "2/0/0"}, Repair{INT_MAX, 0, "2/0/0"}));

} // namespace
} // namespace LookCloser
