/*
 * Pins down when components' hooks are called and what ends along with their objects. Probes write
 * each hook to a shared journal as "name.Hook", and taking the journal also empties it, so a test
 * reads just what happened since it last looked. Listeners on a probe's OnHook let the tests
 * interfere from inside a hook: destroying, throwing, toggling or waking other objects. The later
 * fixture adds a graphics device that cuts the journal wherever a frame is shown, to order hooks
 * against drawing.
 */
#include "engine/render/graphics_device.h"
#include "engine/tween/motions.h"
#include "engine/ui/layout.h"
#include "support/probe.h"
#include "support/test_run.h"

#include <ranges>

namespace engine {
namespace {

using support::Probe;
using support::TakeJournal;

class LifecycleTest : public support::TestRun {
protected:
    // The scenes below name "Probe" in their JSON, which works once the type is registered.
    void OnLaunched() override { Types().Add<Probe>(); }

    Ref<Probe> MakeProbe(const std::string& name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }
};

// The flag is written through a pointer after the wait, so it must outlive the routine.
Routine SetAfter(float seconds, bool* flag) {
    co_await Seconds(seconds);
    *flag = true;
}

// Four probes cover the starting states. The one with creationOrder -1 goes first though it is
// listed last. The one on an inactive object gets no hook at all, not even Destroy, and the
// disabled one gets Create and Destroy but nothing between.
TEST_F(LifecycleTest, HooksComeInOrder) {
    DefineScene("Test", R"({"objects": [
        {"name": "a", "components": {"Probe": {}}},
        {"name": "asleep", "active": false, "components": {"Probe": {}}},
        {"name": "off", "components": {"Probe": {"enabled": false}}},
        {"name": "first", "components": {"Probe": {"creationOrder": -1}}}]})");
    const Ref<Scene> scene = Scenes().Load("Test", LoadMode::Additive);
    // Loading calls Create and Enable as a pair for each probe; Start is left for the next frame.
    EXPECT_EQ(TakeJournal(), "first.Create first.Enable a.Create a.Enable off.Create ");

    Step();
    EXPECT_EQ(TakeJournal(), "first.Start a.Start first.Update a.Update first.Late a.Late ");

    App().SetPaused(true);
    // The second call changes nothing, so each probe hears of the pause once.
    App().SetPaused(true);
    EXPECT_EQ(TakeJournal(), "first.Pause a.Pause ");

    Scenes().Unload(scene);
    // Unloading goes backwards, and disables all that were enabled before it destroys the first.
    EXPECT_EQ(TakeJournal(), "a.Disable first.Disable a.Destroy off.Destroy first.Destroy ");
    EXPECT_FALSE(scene);
}

/// Has nothing to do in a frame.
class Quiet final : public Component {};

TEST_F(LifecycleTest, WhatHasNothingToDoInAFrameIsPassedOverAndTheRestAreCalledEveryFrameInOrder) {
    const Ref<Quiet> first = SceneObject::Create("first")->AddComponent<Quiet>();
    const Ref<Probe> a = MakeProbe("a");
    const Ref<Quiet> between = SceneObject::Create("between")->AddComponent<Quiet>();
    MakeProbe("b");
    // The quiet ones turned off and on during the walk, ahead of it and behind it.
    a->OnHook.Add(&App(), [&](std::string_view hook) {
        if (hook == "Update" || hook == "Late") {
            for (const Ref<Quiet>& quiet : {first, between}) {
                quiet->SetEnabled(false);
                quiet->SetEnabled(true);
            }
        }
    });
    // Drops the Create and Enable entries from the setup.
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(), "a.Start b.Start a.Update b.Update a.Late b.Late ");
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(TakeJournal(), "a.Update b.Update a.Late b.Late ");
    }
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    // Enabling again puts `a` at the end of the order, behind `b`, and does not start it a second
    // time.
    EXPECT_EQ(TakeJournal(), "a.Disable a.Enable b.Update a.Update b.Late a.Late ");
}

TEST_F(LifecycleTest, DeferredDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = MakeProbe("a");
    // Destroy just marks the object, so the probe still goes through a full frame, its Start
    // included, before it is disabled and destroyed.
    probe->Object().Destroy();
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(), "a.Start a.Update a.Late a.Disable a.Destroy ");
    EXPECT_FALSE(probe);
}

// Runs the same scene once per hook, with the child destroying its own parent from inside that
// hook, while the caller is still walking the objects. Whatever the moment, the child must end
// with a single Destroy and nothing may be left over.
TEST_F(LifecycleTest, AnyHookMayDestroyTheObjectAboveIt) {
    for (const std::string_view fatalHook : {"Create", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
        SCOPED_TRACE(fatalHook);
        const Ref<SceneObject> parent = SceneObject::Create("parent");
        // While the parent is inactive the child gets no hooks, so the listener can be attached
        // before Create is called.
        parent->SetActive(false);
        const Ref<Probe> child = MakeProbe("child", parent);
        MakeProbe("sibling", parent);
        child->OnHook.Add(&App(), [&](std::string_view hook) {
            // The parent may already be gone when the hook comes, so its reference is tested
            // before use.
            if (hook == fatalHook && parent) {
                parent->DestroyNow();
            }
        });
        parent->SetActive(true);
        Step();
        // For "Disable" and "Destroy" nothing has set the hook off yet; destroying the child does,
        // and the parent goes from inside it.
        if (child) {
            child->Object().DestroyNow();
        }
        Step();

        EXPECT_EQ(Scenes().ObjectCount(), 0u);
        const std::string journal = TakeJournal();
        EXPECT_NE(journal.find("child.Destroy"), journal.npos);
        // The first "child.Destroy" is also the last entry of the child's, so it was destroyed
        // once and heard nothing afterwards.
        EXPECT_EQ(journal.find("child.Destroy"), journal.rfind("child."));
    }
}

TEST_F(LifecycleTest, AnExceptionIsCountedAndLoggedWithTheLogOffAndTheFrameGoesOn) {
    const Ref<Probe> faulty = MakeProbe("faulty", SceneObject::Create("parent"));
    MakeProbe("next");
    faulty->OnHook.Add(&App(), [&](std::string_view hook) {
        if (hook == "Update") {
            // `other` was never set, and using an empty reference throws, with a message that
            // names the type.
            faulty->other->Add(1);
        }
    });
    Log().SetEnabled(false);
    Step();
    ExpectFault("parent/faulty (Probe): The Probe in use is missing");
    // The faulty probe comes first in the frame, so this entry shows that the walk went on past
    // it.
    EXPECT_THAT(TakeJournal(), testing::HasSubstr("next.Update"));
    EXPECT_THAT(logLines, testing::ElementsAre(testing::StartsWith("parent/faulty (Probe): The Probe in use")));
}

// Everything started here would set the same flag. The unload has to cancel each of the four
// before the time runs out, while the object marked to be kept survives.
TEST_F(LifecycleTest, AnUnloadedSceneTakesItsListenersRoutinesTweensAndJobsAlong) {
    DefineScene("Test", R"({"objects": [{"name": "a", "components": {"Probe": {}}}, {"name": "kept"}]})");
    Scenes().Load("Test", LoadMode::Additive);
    Scenes().FindNamed("kept")->KeepAcrossScenes();
    // A plain pointer, good until the unload; it is not used after that.
    Probe* const probe = Scenes().FindComponent<Probe>().Get();
    bool hasFired = false;
    const Callback fire = [&] { hasFired = true; };
    Event<> event;
    event.Add(probe, fire);
    probe->Start(SetAfter(0.1f, &hasFired));
    // The callback belongs to the application, which lives on, so it is the loss of the tween's
    // target that must stop it.
    Scale(&probe->Object(), 2, 0.1f).OnComplete(&App(), fire);
    Jobs().Run(
        probe, [](const std::stop_token&) {}, fire);

    Scenes().Unload(Scenes().FindOpen("Test"));
    // Raised after its listener's owner has gone, the event must reach nobody.
    event();
    Advance(1);
    EXPECT_FALSE(hasFired);
    EXPECT_EQ(ActiveTweenCount(), 0u);
    EXPECT_TRUE(Scenes().FindNamed("kept"));
}

// Leaves a routine, a tween and a probe unfinished, then relaunches. The new run must begin with
// no journal, at frame zero and with the same random sequence, and a whole second in it must not
// wake anything from the old one.
TEST_F(LifecycleTest, ASecondRunStartsAfresh) {
    const Ref<Probe> probe = MakeProbe("a");
    bool hasFired = false;
    App().Start(SetAfter(0.5f, &hasFired));
    Scale(&probe->Object(), 2, 5);
    const int firstDraw = Random().Range(0, 1'000'000);
    Step(10);

    Relaunch();
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(Time().FrameCount(), 0);
    EXPECT_EQ(Random().Range(0, 1'000'000), firstDraw);
    // A new object exists by the time the old reference is tested, so that reference must not come
    // to mean the newcomer.
    MakeProbe("b");
    Advance(1);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(hasFired);
    EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(LifecycleTest, BackgroundOperationsRunInOrderAndAFailedLoadChangesNothing) {
    DefineScene("One", R"({"objects": []})");
    DefineScene("Two", R"({"objects": []})");
    // The first object is valid and the second names an unknown component, so the load fails with
    // part of the scene already read. The empty journal below shows that the valid probe was not
    // created.
    DefineScene("Broken", R"({"objects": [{"components": {"Probe": {}}}, {"components": {"Nonsense": {}}}]})");
    std::string heard;
    Scenes().OnSceneLoaded.Add(&App(), [&](Scene& scene) { heard += fmt::format("+{} ", scene.Name()); });
    Scenes().OnSceneUnloaded.Add(&App(), [&](Scene& scene) { heard += fmt::format("-{} ", scene.Name()); });

    Scenes().LoadAsync("One", LoadMode::Additive);
    Scenes().LoadAsync("scenes/Two", LoadMode::Single);
    const SceneOperation broken = Scenes().LoadAsync("Broken", LoadMode::Single);
    // Operations run in the order they were asked for, so once the last is done the others are
    // too.
    ASSERT_TRUE(StepUntil([&] { return broken.IsDone(); }));

    // Loading "Two" alone unloaded "One" first. There is no "-Two", so the failed load, also a
    // Single one, left the open scene in place.
    EXPECT_EQ(heard, "+One -One +Two ");
    EXPECT_THAT(broken.Error(), testing::HasSubstr("Nonsense"));
    ExpectFault("scenes/Broken");
    EXPECT_EQ(TakeJournal(), "");
    // "One" is no longer open, so there is nothing to wait for.
    EXPECT_TRUE(Scenes().UnloadAsync("One").IsDone());
}

TEST_F(LifecycleTest, ThePoolReusesACopyWithItsTemplatesPlacement) {
    const Ref<SceneObject> original =
        Make(R"({"name": "p", "active": false, "scale": 2, "components": {"Probe": {}}})");
    const Ref<SceneObject> first = Pool().Spawn(original);
    const Ref<SceneObject> second = Pool().Spawn(original);
    EXPECT_NE(first, second);
    // Spoils the scale, so that the last check can show that respawning restores the template's 2.
    first->SetLocalScale(0);
    // One copy is destroyed behind the pool's back, and DespawnAll has to cope with that.
    second->DestroyNow();
    TakeJournal();

    Pool().DespawnAll();
    // The copy is already back in the pool; the journal holds one Despawn, so this second call
    // does nothing.
    Pool().Despawn(first);
    EXPECT_EQ(Pool().Spawn(original), first);
    EXPECT_EQ(TakeJournal(), "p.Despawn p.Disable p.Enable p.Spawn ");
    EXPECT_EQ(first->LocalScale(), Vec3(2));
}

/// Notes, at every frame that it is shown, what the probes went through since the last one.
class JournalAtDraw final : public GraphicsDevice {
public:
    struct Texture final : DeviceTexture {
        void SetPixels(Vec2i, Vec2i, std::span<const std::uint8_t>) override {}
    };

    std::unique_ptr<DeviceTexture> Upload(const Bitmap&) override { return std::make_unique<Texture>(); }
    void Show(const Frame& frame) override {
        // Takes the entries so far and closes them with a bar, so what stands before a bar
        // happened before that frame was shown.
        journal += TakeJournal() + "| ";
        shown = frame;
    }

    std::string journal;
    Frame shown;
};

/// Calls `act` from inside the layout phase, once.
class LayoutHook final : public LayoutComponent {
public:
    static void Describe(Fields<LayoutHook>&) {}

    void LayOut(Step step) override {
        if (step == Step::Place && act) {
            // `act` is emptied before it is called, so a layout pass set off by the call itself
            // finds nothing to repeat.
            std::exchange(act, {})();
        }
    }

    Callback act;
};

Routine CallNextFrame(Callback act) {
    co_await NextFrame();
    act();
}

Routine CallAtEndOfFrame(Callback act) {
    co_await EndOfFrame();
    act();
}

class LateStartTest : public LifecycleTest {
protected:
    LateStartTest() { options.graphics = &device; }

    void SetUp() override {
        // The base must have launched the run before objects can be made in it.
        LifecycleTest::SetUp();
        canvas = Make(R"({"name": "Canvas", "components": {"Canvas": {}}})");
        host = MakeProbe("host", canvas);
    }

    /// A drawn probe that is not active yet; `wake` makes it active.
    void MakeSleeper() {
        sleeper =
            Make(R"({"name": "late", "active": false, "size": [100, 100], "components": {"Image": {}, "Probe": {}}})",
                 canvas);
    }

    /// The sleeper's hooks over the next two frames, with a bar wherever a frame was shown.
    std::string SleepersStory() {
        TakeJournal();
        device.journal.clear();
        Step(2);
        std::string story;
        // The device holds the entries up to the last frame shown, and the journal those since. A
        // frame equal to the one before is not shown, which is why two steps can give a single
        // bar.
        for (const auto word : std::views::split(device.journal + TakeJournal(), ' ')) {
            const std::string_view entry(word.begin(), word.end());
            if (entry == "|" || entry.starts_with("late.")) {
                story += fmt::format("{} ", entry);
            }
        }
        return story;
    }

    /// Wakes the sleeper from inside one of the host's hooks.
    void WakeIn(std::string_view hook) {
        // The listener belongs to the sleeper and goes with it, so cases do not pile up on the
        // host. `hook` is a view and must refer to text that lasts, such as a literal.
        host->OnHook.Add(sleeper.Get(), [this, hook](std::string_view called) {
            if (called == hook) {
                wake();
            }
        });
    }

    JournalAtDraw device;
    Ref<SceneObject> canvas;
    Ref<Probe> host;
    Ref<SceneObject> sleeper;
    // Looks the sleeper up when called, so one callback serves each new sleeper in turn.
    const Callback wake = [this] { sleeper->SetActive(true); };
};

TEST_F(LateStartTest, WhatWakesDuringAFrameStartsBeforeItIsDrawn) {
    // Woken after the updates have passed it, the sleeper is started in time for the drawing and
    // first updated in the next frame.
    const std::string_view startedThenDrawn = "late.Create late.Enable late.Start | late.Update late.Late ";
    const std::vector<std::tuple<std::string_view, Callback, std::string_view>> cases = {
        {"a routine", [&] { App().Start(CallNextFrame(wake)); }, startedThenDrawn},
        {"a tween's callback", [&] { Scale(&host->Object(), 2, 0.01f).OnComplete(&App(), wake); }, startedThenDrawn},
        {"an update", [&] { WakeIn("Update"); }, startedThenDrawn},
        {"a late update", [&] { WakeIn("Late"); }, startedThenDrawn},
        {"a layout pass", [&] { host->Object().AddComponent<LayoutHook>()->act = wake; }, startedThenDrawn},
        // Woken early enough to be updated in the same frame, as before.
        {"the start of another",
         [&] {
             // Made outside a frame, the waker starts early in the next one, ahead of the updates,
             // so the sleeper still gets its own.
             const Ref<Probe> waker = MakeProbe("waker", canvas);
             waker->OnHook.Add(waker.Get(), [&](std::string_view hook) {
                 if (hook == "Start") {
                     wake();
                 }
             });
         },
         "late.Create late.Enable late.Start late.Update late.Late | late.Update late.Late "},
        // Woken after the frame is drawn: started in the next, before it is drawn.
        {"an end-of-frame routine", [&] { App().Start(CallAtEndOfFrame(wake)); },
         "late.Create late.Enable late.Start late.Update late.Late | "},
    };
    for (const auto& [where, arrange, story] : cases) {
        SCOPED_TRACE(where);
        MakeSleeper();
        arrange();
        EXPECT_EQ(SleepersStory(), story);
        // An empty frame in between, so that the next sleeper's first frame differs from the last one shown.
        sleeper->DestroyNow();
        Step();
    }
}

TEST_F(LateStartTest, WhatWakesLateAndChangesItsLayoutAtItsStartIsLaidOutBeforeItIsDrawn) {
    // A row whose first child takes its width only when it starts, as a label does with its first text.
    const Ref<SceneObject> row =
        Make(R"({"size": [800, 100], "components": {"RowLayout": {"alignment": [0, 0.5]}}})", canvas);
    sleeper = Make(R"({"name": "late", "active": false, "size": [100, 100],
        "components": {"Image": {"color": "#FFFFFF80"}, "Probe": {}}})",
                   row);
    Make(R"({"size": [50, 100], "components": {"Image": {"color": "#FFFFFF80"}}})", row);
    sleeper->Get<Probe>()->OnHook.Add(sleeper.Get(), [this](std::string_view hook) {
        if (hook == "Start") {
            sleeper->SetSize({300, 100});
        }
    });
    // Shows the row without the sleeper first, so its neighbour already has a place that must
    // change.
    Step();
    // Late hooks come after the updates; the start that follows widens the sleeper from 100 to
    // 300, and the row must be laid out again before this frame is drawn.
    WakeIn("Late");
    Step();

    const std::span<const Vertex> vertices = device.shown.vertices;
    ASSERT_EQ(vertices.size(), 12U) << "a quad each";
    const auto xOf = [](const Vertex& vertex) { return vertex.position.x; };
    // The sleeper is the row's first child, so the first six vertices are its quad and the other
    // six its neighbour's.
    const float sleepersRight = std::ranges::max(vertices.first(6), {}, xOf).position.x;
    const float nextsLeft = std::ranges::min(vertices.subspan(6), {}, xOf).position.x;
    // The quads must touch. Had the row kept the width of 100, the neighbour would lie under the
    // widened sleeper.
    EXPECT_NEAR(nextsLeft, sleepersRight, 0.5f);
}

} // namespace
} // namespace engine
