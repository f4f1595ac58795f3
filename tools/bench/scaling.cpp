#include "bench/children.h"
#include "bench/reference_frame.h"
#include "bench/report.h"
#include "bench/scratch_run.h"
#include "bench/timing.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace bench {
namespace {

using namespace engine;

constexpr int FEW = 1000;
constexpr int MANY = 10 * FEW;
constexpr float LEG_SECONDS = 1.5f;
/// The frames with few things last milliseconds in all, so a busy moment of the machine moves them, and a single run
/// of each read anywhere from 8 to 18 times. So a run with few and one with many follow each other in rounds, both
/// of a round seeing the machine as it was then, and the ratio is the median of the rounds'.
constexpr int ROUNDS = 7;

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
        std::vector<double> few;
        std::vector<double> many;
        std::vector<double> ratios;
        for (int round = 0; round < ROUNDS; ++round) {
            few.push_back(FrameTime(kind, FEW, frames));
            many.push_back(FrameTime(kind, MANY, frames));
            ratios.push_back(many.back() / few.back());
        }
        Report(kind, Median(few), Median(many), Median(ratios));
    }
}

} // namespace bench
