/*
 * Drives the question panel alone on a bare canvas, with level steps built in memory instead of
 * loaded ones. Single makes a step with one plain question and Words one with a list; Reveal shows
 * either and waits until the panel is open. The tests then advance by fractions of a second and
 * read the panel's objects by name, so their numbers follow the lengths of its animations.
 */
#include "gameplay/screen/question/question_handler.h"
#include "widget_run.h"

namespace LookCloser {
namespace {

using namespace engine;
using testing::ElementsAre;

template <class Kind>
std::shared_ptr<Kind> SubStep(const std::string& name) {
    auto subStep = std::make_shared<Kind>();
    // The path is what identifies a sub-step here: two objects made with the same name stand for
    // the same thing, which lets a test report a find with a fresh object.
    subStep->SetPath("test#" + name);
    return subStep;
}

LevelStep Single() {
    return {.levelQuestion = "Who?", .predefinedLevelSubSteps = {SubStep<LevelSubStep>("who")}};
}

LevelStep Words(std::initializer_list<std::string> words) {
    LevelStep step{.levelQuestion = "Find these"};
    for (const std::string& word : words) {
        const auto subStep = SubStep<LevelSubStepWithText>(word);
        subStep->text.value = Localizer::Translations{{"English", word}};
        step.predefinedLevelSubSteps.push_back(subStep);
    }
    return step;
}

class QuestionPanel : public WidgetRun {
protected:
    void OnLaunched() override {
        WidgetRun::OnLaunched();
        panel = Make<QuestionHandler>(R"({"template": "templates/game/screen/question_panel"})", canvas);
        Step();
    }

    void Reveal(const LevelStep& step) {
        panel->Show(step.predefinedLevelSubSteps, step, {});
        Advance(1.2);
    }
    Ref<SceneObject> Find(std::string_view name) const { return panel->Object().Find(name); }
    std::vector<std::string> ShownWords() const {
        std::vector<std::string> words;
        for (const auto& label : Find("Words")->GetAllInChildren<Label>()) {
            words.push_back(label->text);
        }
        return words;
    }

    Ref<QuestionHandler> panel;
};

TEST_F(QuestionPanel, TheStartTextPulsesUntilTheFirstRevealAndNeverReturns) {
    // Held by reference, so each check below reads the label's colour as it is at that moment.
    const float& alpha = Find("TapToStart")->Get<Label>()->color.a;
    EXPECT_EQ(alpha, 0);
    panel->ShowText();
    Advance(0.3);
    EXPECT_NEAR(alpha, 1, 0.02);
    Advance(0.5);
    EXPECT_NEAR(alpha, 0.6, 0.02);

    Reveal(Single());
    panel->ShowText();
    Advance(1);
    EXPECT_EQ(alpha, 0);
}

TEST_F(QuestionPanel, ItClosesBeforeItChangesAndReportsOnceOpenAgain) {
    Reveal(Single());
    EXPECT_TRUE(Find("Info")->IsActive());

    const LevelStep words = Words({"Owl", "Fox"});
    int reports = 0;
    // Times from this call: by 0.65 s the blind is nearly shut over the old question, by 1.1 s the
    // old question is gone, and by 1.6 s the list is open and the callback has run once.
    panel->Set(words.predefinedLevelSubSteps, words, [&] { ++reports; });
    Advance(0.65);
    EXPECT_FALSE(Find("Info")->IsActive());
    EXPECT_TRUE(Find("SingleQuestion")->IsActive());
    EXPECT_LT(Find("Blind")->SizeDelta().y, 20);

    Advance(0.45);
    EXPECT_FALSE(Find("SingleQuestion")->IsActive());
    EXPECT_EQ(reports, 0);

    Advance(0.5);
    const float height = Find("WordList")->SizeDelta().y;
    EXPECT_EQ(reports, 1);
    // The blind is 50 longer than the list and the rod hangs 25 below the list's height: a list
    // 200 high gives a blind of 250 and a rod at -225.
    EXPECT_EQ(Find("Blind")->SizeDelta().y, height + 50);
    EXPECT_EQ(Find("Rod")->AnchoredPosition().y, -25 - height);
    EXPECT_FALSE(Find("Info")->IsActive());
}

TEST_F(QuestionPanel, AListShowsOnlyItsOwnWordsAndTicksThemOffByName) {
    Reveal(Words({"Owl", "Fox", "Bat"}));
    Reveal(Words({"Key", "Spoon"}));
    EXPECT_THAT(ShownWords(), ElementsAre("Key", "Spoon"));

    panel->OnHintFound(SubStep<LevelSubStep>("Spoon"));
    // "Owl" belonged to the list before, so finding it now must tick nothing, neither "Key" nor
    // "Spoon".
    panel->OnHintFound(SubStep<LevelSubStep>("Owl"));
    Advance(0.6);
    EXPECT_FALSE(Find("Words")->Child(0).Find("Tick")->IsActive());
    const SceneObject& spoon = Find("Words")->Child(1);
    const auto word = spoon.Find("Word")->Get<Label>();
    const auto strike = spoon.Find("Strike");
    EXPECT_EQ(spoon.Find("Tick")->LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(word->color.a, 0.3f);
    EXPECT_FLOAT_EQ(strike->Size().x, word->TextSize().x + 10);
    EXPECT_NEAR(strike->PointToWorld({strike->LocalRect().Center(), 0}).x, word->Object().Position().x, 0.01);
}

TEST_F(QuestionPanel, AListRefusesASubStepOfAnotherKind) {
    LevelStep step = Words({"Owl"});
    // A list needs sub-steps with text; one plain sub-step among them makes the whole call throw.
    step.predefinedLevelSubSteps.push_back(SubStep<LevelSubStep>("plain"));
    EXPECT_ANY_THROW(panel->SetCurrentHintObject(step.predefinedLevelSubSteps, step));
}

TEST_F(QuestionPanel, FlashesAlwaysEndInTheUsualColour) {
    const LevelStep step = Single();
    Reveal(step);
    const Color& color = Find("SingleQuestion")->Find("Face")->Get<Image>()->color;
    const Color usual = color;

    panel->OnWrongClick();
    Advance(0.45);
    EXPECT_LT(color.g, usual.g - 0.2f);
    EXPECT_NEAR(Find("Info")->LocalScale().x, 1.2, 0.03);
    // The second wrong click lands while the first flash still tints the face. The panel must go
    // back to the colour from before both, not to the tint it finds now.
    panel->OnWrongClick();
    Advance(1.1);
    EXPECT_EQ(color, usual);
    EXPECT_EQ(Find("Info")->LocalScale(), Vec3(1));

    panel->OnHintFound(step.predefinedLevelSubSteps[0]);
    Advance(0.9);
    EXPECT_LT(color.r, usual.r - 0.1f);
    // Setting the question in the middle of the green flash has to end the flash as well, or its
    // tint would stay on the next question.
    panel->SetCurrentHintObject(step.predefinedLevelSubSteps, step);
    Advance(0.3);
    EXPECT_EQ(color, usual);
}

} // namespace
} // namespace LookCloser
