/*
 * Drives the debug panel with options of the test's own, in place of those of the game. The scene
 * that starts holds little more than a listener counting the taps and key presses that get past
 * the panel, while the panel writes straight into the fixture's Knobs. Scripts tap rows by name,
 * and the tests then compare the fields. They cover each kind of option, limits on typed numbers,
 * scrolling, input kept from the game, and an option that throws.
 */
#include "devtools/panel/debug_panel.h"

#include "drive/session.h"
#include "engine/assets/asset_store.h"
#include "engine/input/gestures.h"
#include "engine/ui/scroll_view.h"
#include "support/test_run.h"

#include <filesystem>
#include <sstream>

namespace {

using namespace engine;
using devtools::DebugPanel;
using devtools::NumberRange;
using devtools::ShownAs;

enum class Weather { Sun, Rain, Snow, Fog };

// The names follow the order of the enumerators. They also form the names of the buttons, as in
// WeatherFog.
constexpr auto EnumNames(Weather) {
    return Names("Sun", "Rain", "Snow", "Fog");
}

// A mark of ShownAs puts a field or action on the panel, so Unlisted stays off it. Press is listed
// twice under different names, which gives the tests a last row whose effect they can count.
struct Knobs {
    static void Describe(Fields<Knobs>& fields) {
        fields.Add("IsOn", &Knobs::isOn).Mark(ShownAs("First", "Is On"));
        fields.Add("Count", &Knobs::count).Mark(ShownAs("Second"));
        fields.Add("Size", &Knobs::size).Mark(ShownAs("Second")).Mark(NumberRange(0, 5));
        fields.Add("Weather", &Knobs::weather).Mark(ShownAs("Second"));
        fields.Add("Unlisted", &Knobs::presses);
        fields.Action("Press", &Knobs::Press).Mark(ShownAs("First"));
        fields.Action("Break", &Knobs::Break).Mark(ShownAs("Third"));
        fields.Action("PressLast", &Knobs::Press).Mark(ShownAs("Third"));
    }

    void Press() { ++presses; }
    void Break() { throw std::runtime_error("broken on purpose"); }

    bool isOn = false;
    int count = 3;
    float size = 4.75f;
    Weather weather = Weather::Rain;
    int presses = 0;
};

/// Counts the taps and the presses of A that reach the game.
class Eavesdropper final : public Component {
public:
    int heard = 0;

private:
    void OnCreate() override {
        Gestures().Add(tap);
        // A tap passes through several states, and only its end adds one.
        tap->OnStateUpdated.Add(this, [this](Gesture& gesture) { heard += gesture.State() == GestureState::Ended; });
    }
    void OnUpdate() override { heard += Input().WasKeyPressed("A"); }

    std::shared_ptr<TapGesture> tap = std::make_shared<TapGesture>();
};

class Panel : public testing::Test {
protected:
    void Launch(Vec2i size = {540, 960}) {
        // Must run before the first scene loads: the type has to be known and the scene replaced
        // by then, or the game's own scene would start.
        const auto prepare = [this] {
            Types().Add<Eavesdropper>();
            Assets().Define(Scenes().BuildList().front(),
                            R"({"objects": [{"name": "Game", "components": {"Eavesdropper": {}}}]})");
            panel = DebugPanel::Create();
            panel->Register(knobs);
        };
        session.emplace(
            drive::Session::Options{.launch = {.size = size}, .logSink = [](auto, auto) {}, .prepare = prepare},
            output);
    }

    void Run(const std::string& script) { session->Run(script + "\nwait 0.1"); }

    Knobs knobs;
    Ref<DebugPanel> panel;
    std::ostringstream output;
    // Declared last and so destroyed first, while the output it writes to and the knobs that the
    // panel holds still exist.
    std::optional<drive::Session> session;
};

TEST_F(Panel, EveryKindOfOptionAnswersToItsName) {
    Launch();
    // Count goes from 3 to 1. Size starts at 4.75 and must stop at 5, the end of its range.
    Run("tap DebugButton\nwait 0.1\ntap IsOn\ntap Press\ntap Count-\ntap Count-\ntap Size+\ntap Size+\ntap WeatherFog");

    EXPECT_TRUE(knobs.isOn);
    EXPECT_EQ(knobs.presses, 1);
    EXPECT_EQ(knobs.count, 1);
    EXPECT_EQ(knobs.size, 5);
    EXPECT_EQ(knobs.weather, Weather::Fog);
    EXPECT_FALSE(Scenes().FindNamed("Unlisted"));

    knobs.count = 40;
    // The wait gives the panel time to take up the 40. Counting on from its old value of 1 would
    // give 2.
    Run("wait 0.3\ntap Count+");
    EXPECT_EQ(knobs.count, 41) << "it follows a value that the game changed";
}

TEST_F(Panel, ATypedNumberStaysWithinWhatTheOptionCanHold) {
    Launch();
    const auto type = [&](const std::string& name, const std::string& text) {
        Run("tap " + name);
        Input().SendText(text);
        Run("wait 0.05\nkey Return");
    };
    Run("key F1");
    type("Count", "27");
    EXPECT_EQ(knobs.count, 27);
    // 1e30 is a number too large for an int and becomes the largest one. 1e999 is too large even
    // for a double, so the field keeps 4.75. The -2 is a plain number below the range and is
    // raised to 0.
    type("Count", "1e30");
    EXPECT_EQ(knobs.count, std::numeric_limits<int>::max());
    type("Size", "1e999");
    EXPECT_EQ(knobs.size, 4.75f);
    type("Size", "-2");
    EXPECT_EQ(knobs.size, 0);
}

TEST_F(Panel, InALowWindowItScrollsAndKeepsItsRowsLargeEnoughForAFinger) {
    Launch({960, 400});
    Run("key F1");
    const Ref<SceneObject> last = Scenes().FindNamed("PressLast");
    EXPECT_GE(last->Size().y * last->WorldScale().y, 44);
    // The last row starts below the window's lower edge, so the tap has to scroll to it first.
    EXPECT_LT(last->Position().y, 0);

    Run("tap PressLast");
    EXPECT_EQ(knobs.presses, 1) << "the strokes that scrolled pressed nothing";
    EXPECT_FALSE(knobs.isOn);
    EXPECT_EQ(knobs.weather, Weather::Rain);
}

TEST_F(Panel, ItTakesAllInputWhileOpenAndOutlastsScenes) {
    Launch();
    // One tap and one press of A, each of which the listener counts as one: 0 in all while the
    // panel is open, 2 once it is closed.
    const std::string meddle = "tap 4 950\nkey a";
    Run("key F1");
    // Replaces the scene under the open panel. The listener is then a new one that starts from 0.
    Scenes().Load(Scenes().BuildList().front(), LoadMode::Single);
    Run(meddle);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Scenes().FindComponent<Eavesdropper>()->heard, 0);

    Run("tap DebugCloseButton\n" + meddle);
    EXPECT_EQ(Scenes().FindComponent<Eavesdropper>()->heard, 2);
    Run("key F1\nkey F1");
    EXPECT_FALSE(panel->IsOpen());

    // ImGui by default writes its settings file at shutdown, so the check has to come after
    // quitting.
    session->Quit();
    EXPECT_FALSE(std::filesystem::exists("imgui.ini"));
}

TEST_F(Panel, AnOptionThatThrowsIsReportedAndThePanelGoesOn) {
    Launch();
    Run("key F1");
    EXPECT_THAT([&] { Run("tap Break"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken on purpose")));
    // Taken after the throw, so the extra frame shows whether the panel fails again by itself.
    const std::size_t faults = Log().FaultCount();
    App().Tick(support::FRAME);
    EXPECT_EQ(Log().FaultCount(), faults);
}

} // namespace
