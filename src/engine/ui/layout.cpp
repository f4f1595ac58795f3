/*
 * Runs the layout phase: canvases are fitted to the screen, then the enabled layout components get
 * their steps in one sorted order. Components join a roster when enabled and leave it when
 * disabled, and either marks the sorted jobs as stale, to be ranked anew when the next layout
 * starts. Of the two components here, one sizes its object from its content on TakeSize, and the
 * other anchors its object within the safe area on HandDown.
 */
#include "engine/ui/layout.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Step = LayoutComponent::Step;

/// One step of one component. The jobs of a frame run in the order in which they compare.
struct Job {
    auto Rank() const {
        // False sorts before true, so HandDown jobs lead, parents before children. The rest go
        // deepest first: an object at depth 2 takes its size and places its children before one at
        // depth 1 takes its size. The turn settles ties in roster order.
        return std::tuple(step != Step::HandDown, step == Step::HandDown ? depth : -depth, step, turn);
    }

    LayoutComponent* component;
    Step step;
    int depth;
    std::size_t turn;
};

int DepthOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

/// The jobs in order. They stay the same until a layout component joins or leaves, or an object changes its parent.
struct Jobs {
    void Rank() {
        list.clear();
        PerRun<Roster<LayoutComponent>>().ForEach([&](LayoutComponent& component) {
            const int depth = DepthOf(component.Object());
            for (const Step step : {Step::HandDown, Step::TakeSize, Step::Place}) {
                list.push_back({&component, step, depth, list.size()});
            }
        });
        std::ranges::sort(list, {}, &Job::Rank);
        isCurrent = true;
        parentChanges = SceneObject::ParentChanges();
    }

    std::vector<Job> list;
    bool isCurrent = false;
    std::uint64_t parentChanges = 0;
};

} // namespace

void LayOutUi() {
    Canvas::FitAllToScreen();

    Jobs& jobs = PerRun<Jobs>();
    if (!jobs.isCurrent || jobs.parentChanges != SceneObject::ParentChanges()) {
        jobs.Rank();
    }
    // A job may make components join or leave; the jobs change from the next layout on.
    for (const Job& job : jobs.list) {
        Contain(job.component, [&] { job.component->LayOut(job.step); });
    }
}

void LayoutComponent::OnEnable() {
    PerRun<Roster<LayoutComponent>>().Add(*this);
    PerRun<Jobs>().isCurrent = false;
}

void LayoutComponent::OnDisable() {
    PerRun<Roster<LayoutComponent>>().Remove(*this);
    PerRun<Jobs>().isCurrent = false;
}

void SizeFromContent::Describe(Fields<SizeFromContent>& fields) {
    fields.Add("fitsWidth", &SizeFromContent::fitsWidth);
    fields.Add("fitsHeight", &SizeFromContent::fitsHeight);
}

void SizeFromContent::LayOut(Step step) {
    if (step != Step::TakeSize) {
        return;
    }
    const Vec2 size = Object().Size();
    // A width that is not fitted is passed on as it is, so that the height can be that of text
    // wrapped to it.
    const float width = fitsWidth ? std::numeric_limits<float>::infinity() : size.x;
    Vec2 wanted = size;
    // A layout takes precedence over a graphic on the same object; with neither, the size stays.
    if (const Ref<ChildLayout> layout = Get<ChildLayout>()) {
        wanted = layout->PreferredSize(width);
    } else if (const Ref<Graphic> graphic = Get<Graphic>()) {
        wanted = graphic->PreferredSize(width);
    }
    wanted = {fitsWidth ? wanted.x : size.x, fitsHeight ? wanted.y : size.y};
    if (wanted != size) {
        Object().SetSize(wanted);
    }
}

SafeAreaPanel::Simulation& SafeAreaPanel::Simulated() {
    return PerRun<Simulation>();
}

void SafeAreaPanel::OnEnable() {
    LayoutComponent::OnEnable();
    // Sets the anchors at once, without waiting for the next layout.
    LayOut(Step::HandDown);
}

void SafeAreaPanel::LayOut(Step step) {
    if (step == Step::HandDown) {
        // At least one pixel each way, so that the divisions below are never by zero.
        const Vec2 screen = glm::max(Device().screenSize, 1);
        const Vec4 margins = Device().unsafeMargins;
        // With margins (0, 50, 0, 100) on a screen of 1000 by 2000, the anchors run from (0,
        // 0.025) to (1, 0.95).
        Object().SetAnchors(Vec2(margins.x, margins.y) / screen, 1.0f - Vec2(margins.z, margins.w) / screen);
    }
}

} // namespace engine
