/*
 * Exercises short-lived emojis and texts through the service that creates, shows, finds and hides
 * them. A feedback is set up, made to appear, and goes back to the pool by itself once it has run
 * out, so the tests step time by hand and read scale, alpha and position at chosen moments. Since
 * pooled objects are used again, some checks concern what a feedback may carry over from its last
 * use.
 */
#include "extras/feedback/emoji_feedback.h"
#include "extras/feedback/feedback_service.h"
#include "extras/feedback/text_feedback.h"
#include "extras_run.h"

#include <set>

namespace KivoGames {
namespace {

using namespace engine;
using namespace FeedbackSystem;

class Feedback : public support::ExtrasRun {
protected:
    static FeedbackService& Service() { return *FeedbackService::Instance(); }
    static bool IsResting(Ref<BaseFeedback> feedback) { return Pool().IsResting(&feedback->Object()); }
};

TEST_F(Feedback, ADefaultEmojiCriesFloatsAwayAndReturnsToThePool) {
    Service().Show<EmojiFeedback>();
    const auto emoji = Service().Get<EmojiFeedback>();
    const auto content = emoji->Object().Find("Content");
    EXPECT_EQ(content->Get<Image>()->sprite->Name(), "emoji_sad_tear");
    Advance(0.25);
    EXPECT_NEAR(content->LocalScale().x, 1, 0.01);
    EXPECT_NEAR(std::abs(content->LocalEulerAngles().z), 30, 0.01);
    Advance(0.5);
    EXPECT_NEAR(content->AnchoredPosition().y, 50, 0.01);
    EXPECT_NEAR(emoji->CanvasGroup()->alpha, 0, 0.01);
    Advance(0.7);
    // At 0.25 + 0.5 + 0.7 = 1.45 seconds the fade is over, yet the object is not back in the pool;
    // by 1.6 it is.
    EXPECT_FALSE(emoji->IsDisappearing() || IsResting(emoji));
    Advance(0.15);
    EXPECT_TRUE(IsResting(emoji));
}

TEST_F(Feedback, EveryEmojiHasItsOwnFaceAndTheyWobbleBothWays) {
    std::set<AssetRef<Sprite>> faces;
    std::set<float> angles;
    for (std::size_t type = 0; type < EnumNames(EmojiType{}).size(); ++type) {
        const auto emoji = Service().Create<EmojiFeedback>();
        emoji->SetEmoji(static_cast<EmojiType>(type));
        emoji->Appear();
        Step();
        faces.insert(emoji->Object().GetInChildren<Image>()->sprite);
        angles.insert(emoji->rotationAngle);
    }
    EXPECT_EQ(faces.size(), 9u);
    EXPECT_FALSE(faces.contains(nullptr));
    // A set is sorted and drops repeats, so this holds if both directions turned up at least once
    // and no other angle did.
    EXPECT_THAT(angles, testing::ElementsAre(-30, 30));
}

TEST_F(Feedback, WithoutTheFadeItShrinksBeforeItDisappears) {
    const auto text = Service().Create<TextFeedback>();
    text->hasFadeOnDisappear = false;
    text->Appear();
    ASSERT_TRUE(StepUntil([&] { return text->IsDisappearing(); }));
    EXPECT_EQ(text->Object().Find("Content")->LocalScale(), Vec3(0));
    EXPECT_EQ(text->CanvasGroup()->alpha, 1);
}

TEST_F(Feedback, OneFromThePoolIsAsGoodAsNew) {
    const auto show = [&] {
        // The same seed before both shows makes random choices repeat; otherwise the two strings
        // could differ without any leftover state.
        Random().Seed(1);
        Service().Show<ColoredTextFeedback>();
        Advance(0.3);
        return support::LooksOf(Service().Get<ColoredTextFeedback>()->Object());
    };
    const std::string looksWhenNew = show();
    const auto text = Service().Get<ColoredTextFeedback>();
    Pool().DespawnAll();

    ASSERT_EQ(Service().Create<ColoredTextFeedback>(), text);
    EXPECT_FALSE(text->IsVisible());
    int appearances = 0;
    // The last show() draws on the pool again, and the count still has to be 1 after it, so a
    // listener must not outlive the return to the pool.
    text->OnPostAppear().Add(&App(), [&] { ++appearances; });
    text->SetText("Great");
    text->color = {1, 0, 0};
    text->characterSpacing = 20;
    text->appearPosition = {10, 10};
    text->Appear();
    Advance(0.5);
    const auto label = text->Object().GetInChildren<Label>();
    EXPECT_EQ(std::tuple(label->text, label->color, label->letterSpacing), std::tuple("Great", Color{1, 0, 0}, 20.0f));
    ASSERT_TRUE(StepUntil([&] { return IsResting(text); }));

    EXPECT_EQ(show(), looksWhenNew);
    EXPECT_EQ(appearances, 1);
}

TEST_F(Feedback, HidingPassesOverThoseThatRest) {
    Service().Show<TextFeedback>();
    Service().Show<TextFeedback>();
    // Two are shown, so Get finds one in rounds 0 and 1 and nothing in round 2, where Hide must
    // cope with having no target.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<bool>(Service().Get<TextFeedback>()), i < 2);
        Service().Hide<TextFeedback>();
        Step(3);
    }
    EXPECT_EQ(Service().Feedbacks().size(), 2u);
}

TEST_F(Feedback, AServiceWithoutTemplateOrCanvasSaysSoOrBorrowsThePanels) {
    // Taken before the service is destroyed, because the bare one below brings no templates.
    const auto emojiTemplate = Service().FeedbackTemplates().front();
    Service().Object().DestroyNow();
    Make(R"({"components": {"FeedbackService": {}}})");
    Service().Show<EmojiFeedback>();
    EXPECT_TRUE(Logged("feedback template EmojiFeedback cannot be found"));
    EXPECT_EQ(Service().Create<EmojiFeedback>({}, emojiTemplate)->Object().Parent()->name, "Panels");
    EXPECT_ANY_THROW(Service().Create<TextFeedback>({}, emojiTemplate));
}

} // namespace
} // namespace KivoGames
