/*
 * Checks the order, timing and bookkeeping of panel sequences, alone, with extensions, nested and
 * through the panel service. Panels are built from JSON around a component that writes down each
 * hook and event, so a whole sequence can be compared as one string. Durations are measured in
 * game time by stepping until neither sequence flag is set. The expected times leave room for
 * about a frame on either side, since extensions are polled once a frame.
 */
#include "engine/tween/tween.h"
#include "template/sample_game.h"
#include "template/ui/panels/eased_panel_extensions.h"
#include "template/ui/panels/loading_spotlight.h"
#include "template/ui/panels/panel_service.h"

namespace {

using namespace engine;
using namespace KivoGames::PanelSystem;
using testing::ElementsAre;

/// Notes its hooks, and on request its events, in the order called.
class Diary final : public BasePanel {
public:
    void NoteEvents() {
        using Accessor = EventList<>& (IPanel::*)();
        // The table pairs each event's accessor with the note to write, and is walked once to add
        // all the listeners. The lambda copies the name, because the table is gone once the loop
        // ends.
        for (const auto& [event, name] :
             std::initializer_list<std::pair<Accessor, const char*>>{{&IPanel::OnPreAppear, "onPre"},
                                                                     {&IPanel::OnAppearStarted, "onStarted"},
                                                                     {&IPanel::OnAppearCompleted, "onCompleted"},
                                                                     {&IPanel::OnPostAppear, "onPost"},
                                                                     {&IPanel::OnPreDisappear, "onPre-"},
                                                                     {&IPanel::OnDisappearStarted, "onStarted-"},
                                                                     {&IPanel::OnDisappearCompleted, "onCompleted-"},
                                                                     {&IPanel::OnPostDisappear, "onPost-"}}) {
            (this->*event)().Add(this, [this, note = name] { Note(note); });
        }
    }
    // Taking empties the diary, so each call returns just what was noted since the one before.
    std::string TakeNotes() { return std::exchange(notes, {}); }

private:
    void Note(std::string_view note) { notes += fmt::format("{}{}", notes.empty() ? "" : " ", note); }

    void PreAppear() override { Note("Pre"); }
    void AppearStarted() override { Note("Started"); }
    void AppearCompleted() override { Note("Completed"); }
    void PostAppear() override { Note("Post"); }
    void PreDisappear() override { Note("Pre-"); }
    void DisappearStarted() override { Note("Started-"); }
    void DisappearCompleted() override { Note("Completed-"); }
    void PostDisappear() override { Note("Post-"); }

    std::string notes;
};

class Panels : public support::OpenSampleGame {
protected:
    // The type has to be registered before MakePanel can name "Diary" as a component in its JSON.
    void OnLaunched() override {
        OpenSampleGame::OnLaunched();
        Types().Add<Diary>();
    }

    // Both arguments are raw JSON pasted into the object: the children into their list, the
    // extension after the two fixed components. The comma before the extension is written only
    // when there is one, as a trailing comma would spoil the document. Doubled braces are how fmt
    // writes a single one.
    Ref<Diary> MakePanel(std::string_view extension = {}, std::string_view children = {}) {
        return MakeUi(fmt::format(R"({{"size": [9, 9], "children": [{}],
                                      "components": {{"CanvasGroup": {{}}, "Diary": {{}} {} {}}}}})",
                                  children, extension.empty() ? "" : ",", extension))
            ->Get<Diary>();
    }

    /// How long the sequence that has just begun takes.
    double SecondsUntilStill(Ref<IPanel> panel) {
        // Waits for both flags to clear, so the same helper serves appearing and disappearing. It
        // has to be called right after the sequence is begun, or the time already spent is missing
        // from the result.
        const double start = Time().Now();
        EXPECT_TRUE(StepUntil([&] { return !panel->IsAppearing() && !panel->IsDisappearing(); }));
        return Time().Now() - start;
    }

    /// The panel looks at its extensions once a frame, before the tweens move.
    static auto About(double seconds) { return testing::DoubleNear(seconds + support::FRAME, 1.1 * support::FRAME); }
};

TEST_F(Panels, TheSequencesRunFrameByFrame) {
    const Ref<Diary> panel = MakePanel();
    panel->NoteEvents();
    // Records three frames of a sequence, the first before any step. The parameter's type picks
    // the overload that takes no arguments.
    const auto film = [&](void (IPanel::*go)()) {
        std::invoke(go, *panel);
        // The repeated call must be ignored while the first is under way: the expected notes hold
        // a single "Pre".
        std::invoke(go, *panel);
        std::vector<std::string> frames;
        for (int i = 0; i < 3; ++i, Step()) {
            frames.push_back(fmt::format("{}{}{}{}: {}", panel->IsAppearing() ? "a" : "",
                                         panel->IsDisappearing() ? "d" : "", panel->IsVisible() ? "v" : "",
                                         panel->CanvasGroup()->blocksTouches ? "b" : "", panel->TakeNotes()));
        }
        return frames;
    };
    // The letters stand for appearing, disappearing, visible and blocking touches. A panel counts
    // as visible only on completion. Here it blocks touches from the first frame, but disappearing
    // clears that at once, and the second showing below gets it back only on completion. The hook
    // runs before its event at every stage but the last, where the event comes first.
    EXPECT_THAT(film(&IPanel::Appear),
                ElementsAre("ab: Pre onPre", "ab: Started onStarted", "vb: Completed onCompleted onPost Post"));
    EXPECT_THAT(film(&IPanel::Disappear),
                ElementsAre("dv: Pre- onPre-", "dv: Started- onStarted-", ": Completed- onCompleted- onPost- Post-"));

    // The listeners of the middle events were for one sequence only.
    EXPECT_THAT(film(&IPanel::Appear), ElementsAre("a: Pre onPre", "a: Started", "vb: Completed onPost Post"));
    EXPECT_THAT(film(&IPanel::Disappear), ElementsAre("dv: Pre- onPre-", "dv: Started-", ": Completed- onPost- Post-"));
}

TEST_F(Panels, EachExtensionGoesBetweenItsTargetsInItsOwnTimeOrTheCallers) {
    using Measure = float (*)(Diary&);
    // Each row holds an extension, the property that it moves, and the value of that property when
    // shown. The hidden value is 0 for all three.
    for (const auto& [extension, measure, shown] : std::initializer_list<std::tuple<const char*, Measure, float>>{
             {R"("FadePanelExtension": {})", [](Diary& panel) { return panel.CanvasGroup()->alpha; }, 1},
             {R"("ScalePanelExtension": {})", [](Diary& panel) { return panel.Object().LocalScale().x; }, 1},
             {R"("RectSizePanelExtension": {})", [](Diary& panel) { return panel.Object().SizeDelta().y; }, 512}}) {
        SCOPED_TRACE(extension);
        const Ref<Diary> panel = MakePanel(extension);
        Step();
        EXPECT_EQ(measure(*panel), 0);

        panel->Appear();
        EXPECT_THAT(SecondsUntilStill(panel), About(0.5));
        EXPECT_EQ(measure(*panel), shown);

        // The value is unmoved after 1.9 seconds and the sequence ends about 0.2 later: the 2.0 is
        // waited out before the 0.1 in which the property moves.
        panel->Disappear(2.0f, 0.1f);
        Advance(1.9);
        EXPECT_EQ(measure(*panel), shown);
        EXPECT_THAT(SecondsUntilStill(panel), About(0.2));
        EXPECT_EQ(measure(*panel), 0);
    }
}

TEST_F(Panels, CallsThatOverlapRunSideBySideAndTheFirstToEndClearsTheFlag) {
    const Ref<Diary> panel = MakePanel(R"("ScalePanelExtension": {"isVisibleAtStart": true})");
    const Ref<ScalePanelExtension> scale = panel->Get<ScalePanelExtension>();
    scale->Disappear({}, 0.5f);
    scale->Disappear({}, 1.0f);
    // 0.55 seconds is past the end of the shorter run but about halfway through the longer. The
    // further 0.5 below makes 1.05, past both. A cleared flag is therefore no proof that the scale
    // has come to rest.
    Advance(0.55);
    EXPECT_FALSE(scale->IsDisappearing());
    EXPECT_GT(panel->Object().LocalScale().x, 0) << "the longer one still runs";
    Advance(0.5);
    EXPECT_EQ(panel->Object().LocalScale().x, 0);

    // A square that starts shown takes its size through a tween, so only from the next update on.
    const Ref<Diary> square = MakePanel(R"("RectSizePanelExtension": {"isActiveAtStart": true})");
    // Still the 9 that MakePanel gives every panel.
    EXPECT_EQ(square->Object().SizeDelta().y, 9);
    Step();
    EXPECT_EQ(square->Object().SizeDelta().y, 512);
}

TEST_F(Panels, TheSpotlightKeepsItsOwnTimeAndStaysInFront) {
    const auto spotlight = PanelService::Instance()->Get<LoadingSpotlight>();
    spotlight->Appear(2.0f, 0.1f);
    // An ordinary panel given these two numbers takes 2.1 seconds, as measured above.
    EXPECT_THAT(SecondsUntilStill(spotlight), About(1.1));

    // A newer panel under "Panels" would otherwise be the last child, so the index below shows
    // that disappearing brings the spotlight to the front again.
    PanelService::Instance()->Create<Diary>(MakePanel());
    spotlight->Disappear(2.0f, 0.1f);
    EXPECT_EQ(spotlight->Object().SiblingIndex(), Named("Panels")->ChildCount() - 1);
    EXPECT_THAT(SecondsUntilStill(spotlight), About(1.2));
}

TEST_F(Panels, AnOuterPanelTakesNestedOnesAlongAndWaitsForThem) {
    const Ref<Diary> outer = MakePanel({}, R"({"children": [
        {"name": "Inner", "components": {"CanvasGroup": {}, "Diary": {}, "FadePanelExtension": {}}},
        {"active": false, "components": {"CanvasGroup": {}, "Diary": {}}}]})");
    outer->Appear(1.0f);
    // The inner fade takes 0.5 seconds when left to itself, so a full second shows that the outer
    // panel's argument reached it. The inactive child must not keep the outer one waiting.
    EXPECT_THAT(SecondsUntilStill(outer), About(1));
    EXPECT_TRUE(Named("Inner")->Get<Diary>()->IsVisible());

    outer->Disappear();
    // Destroyed in the middle of the sequence, the inner panel must not be waited for: the outer
    // one ends well before a fade of 0.5 seconds could.
    Named("Inner")->Destroy();
    EXPECT_LT(SecondsUntilStill(outer), 0.1);
}

TEST_F(Panels, AnInterruptedSequenceLeavesThePanelUsable) {
    const Ref<Diary> panel = MakePanel(R"("ScalePanelExtension": {})");
    panel->Appear();
    Step(5);
    // Exactly one tween is running on the object by now. Once it is killed, the sequence has to
    // end soon instead of waiting for a completion that cannot come.
    EXPECT_EQ(KillTweens(&panel->Object()), 1);
    EXPECT_LT(SecondsUntilStill(panel), 0.1);

    // As a pooled panel does, it switches itself off from within its own sequence.
    panel->OnDisappearStarted().Add(&App(), [&] { panel->SetActive(false); });
    panel->Disappear();
    // The started event comes one step after the call, so this step runs the listener that
    // switches the panel off.
    Step();
    EXPECT_FALSE(panel->IsDisappearing());

    panel->SetActive();
    panel->Appear();
    // This time it is switched off before a single frame of the sequence has run.
    panel->SetActive(false);
    EXPECT_FALSE(panel->IsAppearing());

    panel->SetActive();
    // Drops the notes of the interrupted sequences, so that the last check sees one whole sequence
    // and nothing left over from them.
    panel->TakeNotes();
    panel->Appear();
    Advance(1);
    EXPECT_EQ(panel->TakeNotes(), "Pre Started Completed Post");
}

TEST_F(Panels, TheServiceMeansTheLastPanelThatWasEverEnabled) {
    PanelService& service = *PanelService::Instance();
    // Without a template to copy there is nothing to create, and the result is an empty reference.
    EXPECT_FALSE(service.Create<Diary>());
    const Ref<Diary> first = MakePanel();
    const Ref<Diary> copy = service.Create<Diary>(first);
    // This one is never enabled, so it must not take the copy's place as the last panel.
    MakeUi(R"({"active": false, "components": {"Diary": {}}})");
    EXPECT_EQ(copy->Object().Parent(), Named("Panels"));

    copy->SetActive(false);
    EXPECT_EQ(service.Get<Diary>(), copy);
    const std::size_t registered = service.Panels().size();
    // Destroying the copy removes its entry, and the service falls back to the panel enabled
    // before it.
    copy->Object().DestroyNow();
    EXPECT_EQ(service.Panels().size(), registered - 1);

    service.Show<Diary>();
    // Without extensions a panel is visible two steps after the call, as the frames recorded above
    // show.
    Step(2);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(service.IsVisible<Diary>());

    // A copy of a panel of another kind is no `T`.
    EXPECT_FALSE(service.Create<LoadingSpotlight>(first));
}

} // namespace
