#include "bench/children.h"
#include "bench/reference_frame.h"
#include "bench/report.h"
#include "bench/scratch_run.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace bench {
namespace {

using namespace engine;

constexpr int FEW = 1000;
constexpr int MANY = 10 * FEW;
constexpr float LEG_SECONDS = 1.5f;

/// A little work each frame, as most components do.
class Drifter final : public Component {
public:
    static void Describe(Fields<Drifter>&) {}

private:
    void OnUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + Vec3(Time().Delta(), 0, 0)); }
};

/// Owns values for tweens, and keeps them for as long as the run.
struct Values final : Owner {
    std::vector<float> floats;
};

Routine CountFrames(int& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

void MakeObjects(int count) {
    Assets().Define("bench/drifter", "{}");
    const Ref<SceneObject> original = LoadTemplate("bench/drifter");
    for (int made = 0; made < count; ++made) {
        Instantiate(original)->AddComponent<Drifter>();
    }
}

void MakeTweens(Values& values, int count) {
    values.floats.assign(static_cast<std::size_t>(count), 0);
    for (float& value : values.floats) {
        TweenValue<float>(
            &values, [&value] { return value; }, [&value](float now) { value = now; }, 1, LEG_SECONDS)
            .Loops(FOREVER, Loop::Yoyo);
    }
}

void MakeRoutines(int& counter, int count) {
    for (int made = 0; made < count; ++made) {
        App().Start(CountFrames(counter));
    }
}

/// The median time of a frame in a run that holds `count` of one kind of thing.
double FrameTime(std::string_view kind, int count, int frames) {
    const ScratchRun run;
    Values values;
    int counter = 0;
    if (kind == "objects") {
        MakeObjects(count);
    } else if (kind == "tweens") {
        MakeTweens(values, count);
    } else {
        MakeRoutines(counter, count);
    }
    // The first frames start what was made.
    for (int frame = 0; frame < 3; ++frame) {
        App().Tick(reference::FRAME_SECONDS);
    }
    return run.TimeFrames(frames);
}

} // namespace

void MeasureScaling(const ChildOptions& options) {
    const int frames = std::max(options.frames / 3, 1);
    for (const std::string_view kind : {"objects", "tweens", "routines"}) {
        const double few = FrameTime(kind, FEW, frames);
        const double many = FrameTime(kind, MANY, frames);
        Report(kind, few, many);
    }
}

} // namespace bench
