// Measures the game's speed and memory beside those of a bare loop that draws the same kind of frame, and prints
// each figure beside its limit. With --check, exits with 1 when a limit is missed.

#include "bench/child_process.h"
#include "bench/children.h"
#include "bench/limits.h"
#include "bench/timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <set>

namespace {

using namespace bench;

constexpr int LAUNCHES = 5;
/// A process of either kind lands well or badly on the machine, and its frames read up to an eighth faster or slower
/// for it, which is more than the reference frame's limit leaves. So, as the scaling child does with its runs, the
/// reference frame and the bare loop follow each other in rounds, and the figure is the median of the rounds' ratios.
constexpr int REFERENCE_ROUNDS = 7;
/// One run swings with whatever else the machine does; the median of three does much less.
constexpr int RUNS = 3;

const std::map<std::string, void (*)(const ChildOptions&)> CHILDREN{
    {"reference", MeasureReferenceScene}, {"launch", MeasureLaunch},     {"levels", MeasureLevels},
    {"heavy", MeasureHeavyLevel},         {"still", MeasureStillScreen}, {"scaling", MeasureScaling},
};

std::string ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string BareLoop() {
    return std::filesystem::path(ThisProgram()).parent_path() / "bench-bare";
}

ChildResult RunOwnChild(const std::string& name, const ChildOptions& options) {
    return RunChild(ThisProgram(), {"--child", name, "--frames", std::to_string(options.frames), "--levels",
                                    std::to_string(options.levels), "--level", std::to_string(options.level)});
}

/// From a child's start to its first finished frame.
double LaunchOf(const ChildResult& result) {
    return result.Number("first-frame") - result.startedAt;
}

/// The bare loop's figure and the game's, taken side by side in each of some rounds: the median of the bare loop's,
/// and the median of the game's over the bare loop's in the same round. The first round's bare figure is `firstBare`.
std::pair<double, double> InRounds(int rounds, double firstBare, auto bareFigure, auto gameFigure) {
    std::vector<double> bareFigures;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        bareFigures.push_back(round == 0 ? firstBare : bareFigure());
        ratios.push_back(gameFigure() / bareFigures.back());
    }
    return {Median(bareFigures), Median(ratios)};
}

/// The level with a lens that draws in the most calls, or else the first that draws in the most.
int HeaviestLevel(const ChildResult& levels) {
    int heaviest = 0;
    std::pair<bool, double> weight{false, -1};
    const auto [first, last] = levels.lines.equal_range("level");
    for (const auto& [word, values] : std::ranges::subrange(first, last)) {
        const std::pair<bool, double> here{values.at(3) == "lens", std::stod(values.at(2))};
        if (here > weight) {
            weight = here;
            heaviest = std::stoi(values.at(0));
        }
    }
    return heaviest;
}

/// The figures of one run of every child, by name, and the words that go with them.
struct Run {
    std::map<std::string, double> figures;
    std::string heavyName;
    std::string created;
    std::size_t levelCount = 0;
};

Run MeasureOnce(const ChildOptions& options) {
    Run run;
    std::map<std::string, double>& figure = run.figures;
    const ChildResult bare = RunChild(BareLoop(), {std::to_string(options.frames)});
    const double bareFrame = bare.Number("frame");
    // The machine drifts between launches as much as between frames, so they too are taken in rounds.
    const auto bareLaunchRun = [] { return LaunchOf(RunChild(BareLoop(), {"1"})); };
    const auto gameLaunchRun = [&] { return LaunchOf(RunOwnChild("launch", options)); };
    const auto [bareLaunch, launchRatio] = InRounds(LAUNCHES, LaunchOf(bare), bareLaunchRun, gameLaunchRun);
    figure["bare-frame"] = bareFrame;
    figure["bare-launch"] = bareLaunch;
    figure["bare-memory"] = bare.peakMebibytes;

    const ChildResult levels = RunOwnChild("levels", options);
    ChildOptions heavyOptions = options;
    heavyOptions.level = HeaviestLevel(levels);
    const ChildResult heavy = RunOwnChild("heavy", heavyOptions);
    const ChildResult still = RunOwnChild("still", options);
    const ChildResult scaling = RunOwnChild("scaling", options);

    const auto bareRun = [&] { return RunChild(BareLoop(), {std::to_string(options.frames)}).Number("frame"); };
    const auto referenceRun = [&] { return RunOwnChild("reference", options).Number("frame"); };
    figure["reference"] = InRounds(REFERENCE_ROUNDS, bareFrame, bareRun, referenceRun).second;
    figure["heavy"] = heavy.Number("frame") / bareFrame;
    figure["batches"] = heavy.Number("batches");
    figure["blur"] = heavy.Number("blur") / bareFrame;
    figure["logic"] = heavy.Number("logic") / bareFrame;
    figure["allocations"] = heavy.Number("allocations", 0);
    figure["allocating-frames"] = heavy.Number("allocations", 1);
    figure["quiet-frames"] = heavy.Number("allocations", 2);
    figure["creating-allocations"] = heavy.Number("creating", 0);
    figure["creating-frames"] = heavy.Number("creating", 1);
    figure["change"] = levels.Number("change") / bareFrame;
    figure["change-logic"] = levels.Number("change", 1) / bareFrame;
    figure["still-drawn"] = still.Number("drawn");
    figure["still-core"] = still.Number("core") * 100;
    figure["launch"] = launchRatio;
    figure["memory"] = levels.peakMebibytes / bare.peakMebibytes;
    figure["memory-mebibytes"] = levels.peakMebibytes;
    for (const std::string kind : {"objects", "tweens", "routines"}) {
        figure["scaling-" + kind] = scaling.Number(kind, 2);
    }
    run.heavyName = heavy.Values("name").at(0);
    run.created = heavy.Values("creating").at(2);
    run.levelCount = levels.lines.count("level");
    return run;
}

/// Each figure's median over the runs, and the lowest and highest beside it.
class Summary {
public:
    explicit Summary(const std::vector<Run>& runs) : runs(runs) {}

    Table::Bound Bound(const std::string& name, std::string unit, double limit, std::string note = {}) const {
        std::vector<double> values;
        for (const Run& run : runs) {
            values.push_back(run.figures.at(name));
        }
        const auto [lowest, highest] = std::ranges::minmax(values);
        return {std::move(unit), Median(values), limit, std::move(note), {{lowest, highest}}};
    }
    double Figure(const std::string& name) const { return Bound(name, "", 0).figure; }

private:
    const std::vector<Run>& runs;
};

int Measure(const ChildOptions& options, int runCount, bool isChecking) {
    std::vector<Run> runs;
    for (int run = 0; run < runCount; ++run) {
        runs.push_back(MeasureOnce(options));
    }
    const Summary summary(runs);
    std::cout << fmt::format("The bare loop: {:.2f} ms a frame, {:.3f} s to its first frame, {:.0f} MiB; the median of "
                             "{} runs, each figure below too, with the lowest and highest in brackets.\n\n",
                             summary.Figure("bare-frame") * 1e3, summary.Figure("bare-launch"),
                             summary.Figure("bare-memory"), runs.size());

    std::string worstKind;
    double worstScaling = -1;
    for (const std::string kind : {"objects", "tweens", "routines"}) {
        if (const double ratio = summary.Figure("scaling-" + kind); ratio > worstScaling) {
            worstScaling = ratio;
            worstKind = kind;
        }
    }
    std::set<std::string> created;
    for (const Run& run : runs) {
        if (run.created != "-") {
            created.insert(run.created);
        }
    }
    const auto frames = static_cast<int>(summary.Figure("quiet-frames"));

    Table table;
    table.Add("the reference frame as scene objects in our engine", {summary.Bound("reference", "×", 1.05)});
    table.Add(fmt::format("the heaviest level ({}), zoomed, with lens and particles", runs.front().heavyName),
              {summary.Bound("heavy", "×", 2), summary.Bound("batches", "draw calls", 30)});
    table.Add("the same while the blur animates", {summary.Bound("blur", "×", 3)});
    table.Add("a frame's logic in that level, without drawing; allocations at rest",
              {summary.Bound("logic", "×", 0.03),
               summary.Bound("allocations", "allocations", 0,
                             fmt::format(" in {} of {} frames", summary.Figure("allocating-frames"), frames))});
    table.Note(fmt::format("frames that created something ({}): {} allocations in {} of {} frames",
                           created.empty() ? "none" : fmt::format("{}", fmt::join(created, "; ")),
                           summary.Figure("creating-allocations"), summary.Figure("creating-frames"), frames));
    table.Add("the longest frame during a level change", {summary.Bound("change", "×", 5)});
    table.Note(fmt::format("of which logic: {:.3g} ×", summary.Figure("change-logic")));
    table.Add("a screen on which nothing moves",
              {summary.Bound("still-drawn", "frames drawn", 0), summary.Bound("still-core", "% of a core", 2)});
    table.Add("launch to the first frame", {summary.Bound("launch", "×", 1.5)});
    table.Add(fmt::format("peak memory over {} levels", runs.front().levelCount), {summary.Bound("memory", "×", 2)});
    table.Note(fmt::format("{:.0f} MiB", summary.Figure("memory-mebibytes")));
    table.Add(fmt::format("ten times the objects, tweens or routines (worst: {})", worstKind),
              {summary.Bound("scaling-" + worstKind, "×", 12)});
    table.Print(std::cout);
    return isChecking && table.IsAnyMissed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Measures Look Closer's speed and memory beside a bare loop's, with no display.", "bench");
    bool isChecking = false;
    int runCount = RUNS;
    ChildOptions options;
    std::string child;
    commandLine.add_flag("--check", isChecking, "Exits with 1 when a figure misses its limit");
    commandLine.add_option("--frames", options.frames, "How many frames each timed state lasts (300)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--runs", runCount, "How many runs each figure is the median of (3)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--levels", options.levels, "How many levels to play through, from the first (all)")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--child", child)->group("")->check(CLI::IsMember(CHILDREN));
    commandLine.add_option("--level", options.level)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (!child.empty()) {
            CHILDREN.at(child)(options);
            return 0;
        }
        return Measure(options, runCount, isChecking);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 2;
    }
}
