/*
 * Checks the geometry of the real screen: that texts fit their boxes in every language, and that
 * the controls neither overlap nor leave the screen on several shapes. The text tests switch the
 * language, fill the panel or popups and measure each label under the root. The shape test changes
 * the device's size, lets one step lay the screen out and compares rectangles in screen pixels.
 */
#include "engine/assets/asset_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "gameplay/popups/popup_complete.h"
#include "gameplay/popups/popup_hint.h"
#include "gameplay/popups/popup_tutorial.h"
#include "gameplay/screen/question/question_handler.h"
#include "screen_run.h"
#include "template/services/levels/level_service.h"

namespace LookCloser {
namespace {

using namespace engine;

class ScreenLayout : public ScreenRun {
protected:
    static void ExpectTextsFit(const SceneObject& top) {
        // Sizes are brought up to date first, as a text set just now would otherwise be measured
        // against an old box.
        LayOutUi();
        for (const auto& label : top.GetAllInChildren<Label>()) {
            const Vec2 excess = label->TextSize() - label->Object().Size();
            // The worse of the two directions decides. A text 300.4 wide in a box of 300 passes,
            // one of 301 does not.
            EXPECT_LT(std::max(excess.x, excess.y), 0.5f) << label->Object().Path() << ": " << label->text;
        }
    }

    static Rect OnScreen(const SceneObject& object) {
        const auto corners = object.WorldCorners();
        const Canvas& canvas = Canvas::Of(object);
        // Corners 0 and 2 lie diagonally opposite each other, so the two are enough for an upright
        // rectangle.
        return Rect::Between(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]));
    }
};

TEST_F(ScreenLayout, EveryLevelsTextsFitInEveryLanguage) {
    Open();
    const auto panel = Find("QuestionPanel")->Get<QuestionHandler>();
    const auto hint = Popups().Create<PopupHint>();
    const auto complete = Popups().Create<PopupComplete>();
    const auto& levels = KivoGames::LevelSystem::LevelService::Instance()->LevelSet()->levels;
    ASSERT_FALSE(levels.empty());
    for (const std::string& language : Localization().Languages()) {
        Localization().SetCurrentLanguage(language);
        for (const auto& entry : levels) {
            const auto& level = dynamic_cast<const Level&>(*entry);
            complete->SetCompleteText(level.CompleteText());
            for (const LevelStep& step : level.levelSteps) {
                panel->SetCurrentHintObject(step.predefinedLevelSubSteps, step);
                for (const SubStepRef& subStep : step.predefinedLevelSubSteps) {
                    hint->SetHintQuestionText(subStep->HintText());
                    // The popups hang under the same root as the panel, so one walk measures the
                    // question, the hint and the closing text together.
                    ExpectTextsFit(panel->Object().Root());
                }
            }
        }
    }
}

TEST_F(ScreenLayout, TheSettingsAndEveryTutorialPageFitInEveryLanguage) {
    Open();
    TapToStart();
    Press("SettingsButton");
    for (const std::string& language : Localization().Languages()) {
        Localization().SetCurrentLanguage(language);
        for (const char* path : {"tutorials/beginning", "tutorials/lens"}) {
            const auto tutorial = Popups().Create<PopupTutorial>();
            tutorial->activeTutorialData = Assets().Load<TutorialData>(path);
            tutorial->Appear();
            // The reference turns false once the popup is destroyed, which the tap on the last
            // page brings about; that ends the loop whatever the number of pages.
            while (tutorial) {
                Advance(1);
                ExpectTextsFit(tutorial->Object().Root());
                tutorial->OnNextButtonTap();
                Advance(0.5);
            }
        }
    }
}

TEST_F(ScreenLayout, NothingOverlapsOrLeavesTheScreenOfAnyShape) {
    Open(2, 1);
    TapToStart();
    for (const Vec2i& size :
         {Vec2i(540, 960), Vec2i(1080, 2161), Vec2i(1080, 2340), Vec2i(1536, 2048), Vec2i(1920, 1080)}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Device().screenSize = size;
        KivoGames::Framework::KivoFramework::OnBannerLoaded()(50);
        Step();

        const auto camera = Camera::Main();
        // The area of the pictures in world units, 10 wide and 10.8 high, turned into pixels for
        // the present shape.
        const Rect pictures = Rect::Between(camera->WorldToScreen({-5, -6.4f, 0}), camera->WorldToScreen({5, 4.4f, 0}));
        std::vector taken{pictures};
        for (const char* name : {"StageText", "SettingsButton", "DotBackground", "Blind", "SkipButton", "LensButton",
                                 "HintButton", "BannerStrip"}) {
            const Rect rect = OnScreen(*Find(name));
            // Cutting the rectangle to the screen must leave its size as it was; a tenth of a
            // pixel is allowed for rounding.
            EXPECT_LT(glm::length(rect.Intersection({{}, size}).size - rect.size), 0.1f) << name;
            // Each control is compared with the pictures and with those placed before it, which
            // covers every pair once.
            for (const Rect& other : taken) {
                EXPECT_TRUE(rect.Intersection(other).IsEmpty()) << name;
            }
            taken.push_back(rect);
        }
        for (const Vec2& point : {pictures.min, pictures.Center(), pictures.Max()}) {
            // No part of the interface may catch a touch here, even an unseen one, or it would not
            // reach the pictures.
            EXPECT_FALSE(Pointers().HitTest(point));
        }
    }
}

} // namespace
} // namespace LookCloser
