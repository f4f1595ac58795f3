/*
 * Tests the script runner against a small scene of its own instead of the game. The scene replaces
 * the first one in the build list, and a component on its camera writes each gesture, key and
 * pause that reaches it into a list held by the fixture. Tests run script lines and compare that
 * list, the printed output or the error thrown. Each launch builds a new session, so the list and
 * the scene have to be set up again before it starts.
 */
#include "drive/session.h"

#include "engine/assets/asset_store.h"
#include "engine/input/gestures.h"
#include "engine/ui/button.h"
#include "support/test_run.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Positions here fix the numbers expected below. The crate's collider is centred on (3, 4), which
// is (2, 4) from the camera; its tap is noted at (370, 680), or (100, 200) from the middle of a
// 540 by 960 screen, so a unit is 50 pixels. One button named Go lies under Cover and throws if
// pressed, while the other, red and in the top left corner, leaves a note.
constexpr const char* SCENE = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [1, 0, -10], "components": {"Camera": {}, "Witness": {}}},
    {"name": "Crate", "position": [2, 4], "components": {"BoxCollider": {"offset": [1, 0]}}},
    {"name": "Far", "position": [100, 0], "components": {"BoxCollider": {}}},
    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Go", "position": [0, -600], "size": [200, 100],
         "components": {"Image": {"takesInput": true}, "Button": {"onClick": [{"action": "Break", "target": "@Camera"}]}}},
        {"name": "Cover", "position": [0, -600], "size": [400, 200], "components": {"Image": {"takesInput": true}}},
        {"name": "Go", "anchor": [0, 1], "pivot": [0, 1], "size": [200, 100], "components": {
            "Image": {"takesInput": true, "color": "#FF0000"},
            "Button": {"onClick": [{"action": "Note", "target": "@Camera", "argument": "go"}]}}},
        {"name": "Bad Button", "position": [0, 600], "size": [20, 20],
         "components": {"Image": {"takesInput": true}, "Button": {"onClick": [{"action": "Break", "target": "@Camera"}]}}},
        {"name": "Asleep", "active": false}]}]})";

// Points at the fixture's list, so the notes can still be read after the session that wrote them
// has quit.
struct Notes {
    std::vector<std::string>* lines = nullptr;
};

/// Writes down what reaches the game.
class Witness final : public Component {
public:
    static void Describe(Fields<Witness>& fields) {
        fields.Action("Note", &Witness::Note);
        fields.Action("Break", &Witness::Break);
    }

    void Note(const std::string& line) { PerRun<Notes>().lines->push_back(line); }
    void Break() { throw std::runtime_error("broken on purpose"); }

    float zoom = 1;
    bool breaksOnQuit = false;

private:
    // Notes a gesture when it ends, with its focus rounded to whole pixels. The vector keeps the
    // gesture alive as long as this component.
    template <class Kind>
    void Watch(std::string name) {
        const auto gesture = std::make_shared<Kind>();
        gestures.push_back(gesture);
        Gestures().Add(gesture);
        gesture->OnStateUpdated.Add(this, [this, name](Gesture& reported) {
            if (reported.State() == GestureState::Ended) {
                Note(fmt::format("{} {:.0f} {:.0f}", name, reported.Focus().x, reported.Focus().y));
            } else if (const auto* pinch = dynamic_cast<PinchGesture*>(&reported)) {
                // Each report carries only the change since the last, so the factors are
                // multiplied: steps of 1.25 and 1.6 make a zoom of 2.
                zoom *= pinch->ScaleMultiplier();
            }
        });
    }

    void OnCreate() override {
        Watch<TapGesture>("tap");
        Watch<PanGesture>("pan");
        Watch<PinchGesture>("pinch");
    }
    void OnUpdate() override {
        if (Input().WasKeyPressed("A")) {
            Note("key " + Input().TypedText());
        }
    }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "background" : "foreground"); }
    // With the flag set, the quit itself throws, which gives a test a fault at the very end of a
    // run.
    void OnApplicationQuit() override { breaksOnQuit ? Break() : Note("quit"); }

    std::vector<std::shared_ptr<Gesture>> gestures;
};

class Drive : public testing::Test {
protected:
    Drive() { Launch(); }

    void Launch(std::uint64_t seed = 0) {
        // The old session goes first, since whatever it notes on its way out would otherwise end
        // up in the cleared list.
        session.reset();
        notes.clear();
        // Handed to the session to run during its start: the list must be set before a Witness
        // writes to it, and the type and scene must be known before the scene is loaded.
        const auto prepare = [this] {
            PerRun<Notes>().lines = &notes;
            Types().Add<Witness>();
            Assets().Define(Scenes().BuildList().front(), SCENE);
        };
        session.emplace(drive::Session::Options{.seed = seed, .logSink = [](auto, auto) {}, .prepare = prepare},
                        output);
    }

    std::vector<std::string> notes;
    std::ostringstream output;
    std::optional<drive::Session> session;
};

TEST_F(Drive, ActsAsAPlayerDoesAndQuitsByWayOfTheBackground) {
    // Script points count down from the top and noted ones up from the bottom: 300 becomes 960 -
    // 300 = 660. The tap made in the background leaves no note.
    session->Run(R"(# Points count from the top.
        tap 100 300
        tap Crate
        tap Go  # the one that is not covered
        drag 100 300 200 400 0.5
        pinch 270 500 2
        key a
        background
        tap Go
        foreground)");
    // Read before Quit, while the component still exists. The tolerance allows for a pinch made of
    // many small steps.
    EXPECT_NEAR(Scenes().FindComponent<Witness>()->zoom, 2, 0.2);
    session->Quit();

    EXPECT_THAT(notes, ElementsAre("tap 100 660", "tap 370 680", "go", "pan 200 560", "pinch 270 460", "key a",
                                   "background", "foreground", "background", "quit"));
}

TEST_F(Drive, TimeGoesOnInTheBackgroundButFramesDoNot) {
    const int frames = Time().FrameCount();
    const double start = Time().UnscaledNow();
    session->Run("wait 0.5\nbackground\nwait 100\nforeground\nwait 0.5");

    // Half a second on each side of the pause makes one second, or 60 frames, and the 100 seconds
    // between add none. The clock counts all of it: 0.5 + 100 + 0.5 = 101.
    EXPECT_EQ(Time().FrameCount() - frames, 60);
    EXPECT_NEAR(Time().UnscaledNow() - start, 101, 1e-3);
}

TEST_F(Drive, ShowsTheStateAndTheScreen) {
    const support::TemporaryFolder folder;
    session->Run("state\nshot " + folder.Path() + "/shot.png");

    // The whole output has to parse as one document, so the shot command must print nothing.
    const Json state = Json::parse(output.str());
    EXPECT_EQ(state["scenes"], Json::array({"Loading"}));
    EXPECT_EQ(state["errors"], 0);
    Bitmap shot = Bitmap::ReadPng(folder.Path() + "/shot.png");
    EXPECT_EQ(shot.size, Vec2i(540, 960));
    // The first four bytes are the top left pixel, which belongs to the red button: full red, no
    // green or blue, opaque.
    EXPECT_TRUE(std::ranges::equal(shot.Row(0).first(4), std::array{255, 0, 0, 255}));
}

TEST_F(Drive, NamesTheLineThatFails) {
    // Each entry pairs a faulty line with part of its message. The screen is 540 wide, so 541 is
    // just outside, and /dev/full can be opened but refuses every write.
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no command \"jump\""},
        {"tap 1 2 3", R"(expected "tap X Y" or "tap NAME")"},
        {"wait -1", "\"-1\" is not"},
        {"wait 1s", "\"1s\" is not"},
        {"pinch 1 1 nan", "\"nan\" is not"},
        {"tap Asleep", "no active object is named \"Asleep\""},
        {"tap 541 10", "541 10 is off the screen"},
        {"drag 10 10 10 -1 0.5", "10 -1 is off the screen"},
        {"tap Far", "\"Far\" is off the screen"},
        {"key Esc", "no key \"Esc\""},
        {"shot /dev/full", "cannot write /dev/full"},
        {"tap \"Bad Button\"", "broken on purpose"},
    };
    for (const auto& [line, problem] : cases) {
        // The faulty line is the third because the blank one counts too. The state command after
        // it must not run, which the empty output at the end proves.
        const std::string script = "wait 0\n\n" + line + "\nstate";
        EXPECT_THAT([&] { session->Run(script); },
                    ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("line 3"), HasSubstr(problem))));
    }
    EXPECT_EQ(output.str(), "");
}

TEST_F(Drive, AFaultOnTheWayOutFailsTheRunEvenWithTheLogOff) {
    // Turning the log off must not hide the fault: it still has to come out of Quit as an
    // exception.
    Log().SetEnabled(false);
    Scenes().FindComponent<Witness>()->breaksOnQuit = true;
    EXPECT_THAT([&] { session->Quit(); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken on purpose")));
}

TEST_F(Drive, TheMonkeyFollowsItsSeed) {
    const auto play = [&](std::uint64_t seed) {
        Launch(seed);
        // A random tap on this button would throw and end the run, so it is removed before the
        // monkey starts.
        Scenes().FindNamed("Bad Button")->DestroyNow();
        session->Run("monkey 60");
        return notes;
    };
    // Seed 7 played twice must give the same notes, and seed 8 others. The check for "go" makes
    // sure that the monkey does reach buttons, as two empty lists would also be equal.
    const std::vector<std::string> first = play(7);
    EXPECT_THAT(first, testing::Contains("go"));
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
