/*
 * Plays touches on buttons, toggles, a scroll view and a colour picker, and checks what they
 * report and how they look. Tap() and Drag() play whole strokes, while SendTouch() sends single
 * phases where frames or other events must come in between. The controls answer through handlers
 * bound to the fixture's owner, which count or note what they hear. Looks are read from the
 * recorded shapes, so they need a frame after the touch.
 */
#include "canvas_run.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/scroll_view.h"

namespace {

using namespace engine;
using namespace support;
using enum TouchPhase;

class ControlsTest : public CanvasRun {
protected:
    /// 520 × 150, in the middle of its parent.
    Ref<Button> MakeButton(Ref<SceneObject> parent) {
        const auto button = Make<Button>(R"({"template": "templates/ui/text_button"})", parent);
        button->onClick.Add(&owner, [this] { ++clicks; });
        return button;
    }

    Owner owner;
    // Counts whatever a test binds to it: clicks of buttons from MakeButton(), or changes of a
    // toggle. It runs on through a test unless the test sets it back to zero.
    int clicks = 0;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseOnTheButton) {
    const auto button = MakeButton(canvas);
    // The button reaches 260 units sideways and 75 up. A finger at 258 is inside the button at
    // rest, though a pressed one, narrower than 97%, ends before 253. A release at 85 is ten
    // units, or five pixels, past the edge and still clicks; one at 200 does not, and neither does
    // a press that begins outside.
    const struct {
        Vec2 from;
        Vec2 to;
        int clicks;
    } cases[] = {
        {At(0, 0), At(0, 0), 1},   {At(-200, 0), At(200, 0), 1}, {At(258, 0), At(258, 0), 1},
        {At(0, 70), At(0, 85), 1}, {At(0, 0), At(0, 200), 0},    {At(0, 200), At(0, 0), 0},
    };
    for (const auto& stroke : cases) {
        clicks = 0;
        Drag(stroke.from, stroke.to);
        EXPECT_EQ(clicks, stroke.clicks) << stroke.from.x << ", " << stroke.from.y;
    }
    EXPECT_EQ(button->Object().LocalScale(), Vec3(1));
}

TEST_F(ControlsTest, LooksPressedWhileTheFingerIsOnItAndRisesAfterwards) {
    MakeButton(canvas);
    // The widest shape is the button's own picture.
    const auto look = [] {
        DrawList::Shape widest{};
        for (const DrawList::Shape& shape : Rendering().Record().Shapes()) {
            // Of shapes that are equally wide the first one drawn is kept.
            widest = shape.bounds.size.x > widest.bounds.size.x ? shape : widest;
        }
        return std::pair(widest.bounds.size.x, Rendering().Record().TrianglesOf(widest)[0].color);
    };
    Step();
    const auto atRest = look();

    SendTouch(Began, At(0, 0));
    // A single frame is enough for the pressed look; only the way back up takes time.
    Step();
    const auto pressed = look();
    EXPECT_LT(pressed.first, atRest.first * 0.97f);
    EXPECT_NE(pressed.second, atRest.second);

    SendTouch(Moved, At(0, 400));
    Advance(0.3);
    EXPECT_EQ(look(), atRest) << "slid off";
    // Coming back onto the button presses it again within one frame, to exactly the look that it
    // had before.
    SendTouch(Moved, At(0, 10));
    Step();
    EXPECT_EQ(look(), pressed) << "came back";

    SendTouch(Ended, At(0, 10));
    // Early enough to catch the button on its way: wider than pressed, narrower than at rest.
    Advance(0.05);
    EXPECT_GT(look().first, pressed.first) << "rising";
    EXPECT_LT(look().first, atRest.first) << "rising";
    Advance(0.3);
    EXPECT_EQ(look(), atRest);
    // Sliding off and coming back does not end the press, so the release still gives its one
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NoClickWhenSwitchedOffCancelledCoveredOrByASecondFinger) {
    const auto button = MakeButton(canvas);
    const auto group = canvas->AddComponent<CanvasGroup>();
    // Each switch is tried with the other one on. The group sits on the canvas, so it has to reach
    // the button from above.
    for (bool* isOn : {&button->isInteractable, &group->isInteractable}) {
        *isOn = false;
        Tap(At(0, 0));
        *isOn = true;
    }

    // The second finger goes down and up on the button while the first still holds it, and the
    // first is then cancelled. Neither may click.
    SendTouch(Began, At(0, 0));
    SendTouch(Began, At(9, 0), 1);
    SendTouch(Ended, At(9, 0), 1);
    SendTouch(Cancelled, At(0, 0));

    SendTouch(Began, At(0, 0));
    // The button is held for a frame before the popup covers it, so the release, at the same
    // point, now meets the popup.
    Step();
    const auto popup = Make(R"({"template": "templates/ui/popup_card"})", canvas);
    SendTouch(Ended, At(0, 0));
    Step();
    EXPECT_EQ(clicks, 0);

    // The plain tap has to click again, which shows that none of the refused touches left the
    // button stuck.
    popup->DestroyNow();
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AllHandlersHearATapInOrderAndMayDestroyTheCanvas) {
    const auto button = MakeButton(canvas);
    // Added after the button, the trigger hears a tap after the button's own handlers, which the
    // second half of this test relies on.
    const auto trigger = button->Object().AddComponent<EventTrigger>();
    std::string heard;
    trigger->onEnter.Add(&owner, [&] { heard += "enter "; });
    trigger->onDown.Add(&owner, [&] { heard += "down "; });
    trigger->onUp.Add(&owner, [&] { heard += "up "; });
    trigger->onClick.Add(&owner, [&] { heard += "click "; });
    trigger->onExit.Add(&owner, [&] { heard += "exit "; });
    Tap(At(0, 0));
    EXPECT_EQ(heard, "enter down up click exit ");

    heard.clear();
    // This runs before the trigger gets its click, so neither click nor exit is heard any more.
    // Whatever passes the events on must bear its target being destroyed in the middle of a tap.
    button->onClick.Add(&owner, [this] { canvas->DestroyNow(); });
    Tap(At(0, 0));
    EXPECT_EQ(heard, "enter down up ");
}

TEST_F(ControlsTest, ToggleFlipsItsCheckMark) {
    const auto toggle = Make<Toggle>(R"({"size": [80, 80], "children": [{"name": "Mark"}],
        "components": {"Image": {}, "Toggle": {"checkMark": "@Mark"}}})",
                                     canvas);
    toggle->onValueChanged.Add(&owner, [this] { ++clicks; });
    // The mark is active in the JSON; the toggle hides it because it starts switched off.
    EXPECT_FALSE(toggle->checkMark->IsActive());
    Tap(&toggle->Object());
    // The tap has already switched it on, so this call changes nothing and must not be reported:
    // the count stays at 1.
    toggle->SetOn(true);
    EXPECT_TRUE(toggle->checkMark->IsActive());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ScrollViewFollowsTheFingerGlidesAndStopsAtItsEnds) {
    const auto view = Make<ScrollView>(R"({"size": [800, 800], "components": {"ScrollView": {"content": "@List"}},
        "children": [{"name": "List", "size": [800, 2800]}]})",
                                       canvas);
    MakeButton(view->content);
    // 24 units are 12 pixels, too little to count as scrolling, so the list stays where it is and
    // the button in it gets its click.
    Drag(At(0, 0), At(0, 24), 0.4);
    EXPECT_EQ(clicks, 1) << "a tap that wanders two millimetres";
    EXPECT_THAT(view->content->LocalPosition(), IsNear(0, 0));

    SendTouch(Began, At(0, 0));
    SendTouch(Moved, At(30, 200));
    // Resting before it lifts, the finger loses its speed, so nothing glides and the list stays at
    // 200. The 30 units sideways have no effect, as the list is exactly as wide as the view.
    Advance(0.6);
    SendTouch(Ended, At(30, 200));
    Advance(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(view->content->LocalPosition(), IsNear(0, 200));

    // The finger alone would take the list from 200 to 600. The speed of the quick stroke carries
    // it on to its end, at (2800 - 800) / 2 = 1000.
    Drag(At(0, -200), At(0, 200), 0.1);
    Advance(3);
    EXPECT_THAT(view->content->LocalPosition(), IsNear(0, 1000));
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4);

    view->SetNormalizedPosition({0, 1});
    EXPECT_THAT(view->content->LocalPosition(), IsNear(0, -1000));
    // A list shorter than the view rests against the top: (800 - 200) / 2 = 300.
    view->content->SetSize({800, 200});
    Step();
    EXPECT_THAT(view->content->LocalPosition(), IsNear(0, 300));
}

TEST_F(ControlsTest, ColorPickerKeepsWhatItIsGivenAndPicksUnderTheFinger) {
    const auto picker = Make<ColorPicker>(R"({"components": {"ColorPicker": {"shades": "@Shades", "hues": "@Hues",
            "shadeKnob": "@Shades/Knob", "hueKnob": "@Hues/Knob"}},
        "children": [{"name": "Shades", "size": [400, 400], "components": {"RawImage": {}},
                      "children": [{"name": "Knob", "size": [10, 10]}]},
                     {"name": "Hues", "position": [0, -400], "size": [600, 80], "components": {"RawImage": {}},
                      "children": [{"name": "Knob", "size": [10, 10]}]}]})",
                                          canvas);
    // The knobs mark the colour: the shades run from grey to full to the right and from black to bright upwards.
    const auto expectKnobs = [&](Vec2 shade, Vec2 hue) {
        // The offsets are pixels, from the lower left corner of the shades, which are 200 wide and
        // high, and from the middle of the left edge of the hues, which are 300 wide.
        Step();
        EXPECT_THAT(Vec2(picker->shadeKnob->Position()),
                    IsNear(At(-200, -200).x + shade.x, At(-200, -200).y + shade.y));
        EXPECT_THAT(Vec2(picker->hueKnob->Position()), IsNear(At(-300, -400).x + hue.x, At(-300, -400).y + hue.y));
    };
    // Before any colour is given the knobs stand for white: no saturation, full brightness, hue
    // zero.
    expectKnobs({0, 200}, {0, 0});
    Color applied;
    picker->onApplied.Add(&owner, [&](Color color) { applied = color; });
    const auto expectApplied = [&](Vec4 expected) {
        picker->Apply();
        EXPECT_LT(glm::distance(Vec4(applied.r, applied.g, applied.b, applied.a), expected), 1e-3);
    };

    picker->SetCurrentColor({0.2f, 0.2f, 0.4f, 0.5f});
    expectApplied({0.2f, 0.2f, 0.4f, 0.5f});
    // The largest part is 0.4 and the smallest 0.2, so the saturation is 0.5 and the brightness
    // 0.4, or 100 and 80 of 200 pixels. The hue of blue is two thirds of the circle, or 200 of 300
    // pixels.
    expectKnobs({100, 80}, {200, 0});
    // The stroke ends far outside the shades and is held to their upper right corner, the pure
    // hue. The alpha is kept as it was given.
    Drag(At(0, 0), At(500, 500));
    expectApplied({0, 0, 1, 0.5f});
    expectKnobs({200, 200}, {200, 0});
    // The point is 200 units along a strip of 600, a third of the way round the hues, which is
    // green.
    Tap(At(-100, -400));
    expectApplied({0, 1, 0, 0.5f});
}

} // namespace
