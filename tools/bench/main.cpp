// Measures the game's speed and memory beside those of a bare loop that draws the same kind of frame, and prints
// each figure beside its limit. With --check, exits with 1 when a limit is missed.

#include "bench/child_process.h"
#include "bench/children.h"
#include "bench/limits.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace bench;

constexpr int LAUNCHES = 3;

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

/// The median of several launches' time to their first frame.
double LaunchSeconds(const ChildResult& first, auto launchAgain) {
    std::vector<double> seconds{first.Number("first-frame") - first.startedAt};
    while (seconds.size() < LAUNCHES) {
        const ChildResult again = launchAgain();
        seconds.push_back(again.Number("first-frame") - again.startedAt);
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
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

int Measure(const ChildOptions& options, bool isChecking) {
    const ChildResult bare = RunChild(BareLoop(), {std::to_string(options.frames)});
    const double bareFrame = bare.Number("frame");
    const double bareLaunch = LaunchSeconds(bare, [] { return RunChild(BareLoop(), {"1"}); });
    std::cout << fmt::format("The bare loop: {:.2f} ms a frame, {:.3f} s to its first frame, {:.0f} MiB.\n\n",
                             bareFrame * 1e3, bareLaunch, bare.peakMebibytes);

    const ChildResult reference = RunOwnChild("reference", options);
    const ChildResult launch = RunOwnChild("launch", options);
    const double gameLaunch = LaunchSeconds(launch, [&] { return RunOwnChild("launch", options); });
    const ChildResult levels = RunOwnChild("levels", options);
    ChildOptions heavyOptions = options;
    heavyOptions.level = HeaviestLevel(levels);
    const ChildResult heavy = RunOwnChild("heavy", heavyOptions);
    const ChildResult still = RunOwnChild("still", options);
    const ChildResult scaling = RunOwnChild("scaling", options);

    double worstScaling = 0;
    std::string worstKind;
    for (const std::string kind : {"objects", "tweens", "routines"}) {
        const double ratio = scaling.Number(kind, 1) / scaling.Number(kind, 0);
        if (ratio > worstScaling) {
            worstScaling = ratio;
            worstKind = kind;
        }
    }

    Table table;
    table.Ratio("the reference frame as scene objects in our engine", reference.Number("frame") / bareFrame, 1.05);
    table.Ratio(fmt::format("the heaviest level ({}), zoomed, with lens and particles", heavy.Values("name").at(0)),
                heavy.Number("frame") / bareFrame, 2, Table::Bound{"draw calls", heavy.Number("batches"), 30});
    table.Ratio("the same while the blur animates", heavy.Number("blur") / bareFrame, 3);
    const std::vector<std::string>& allocations = heavy.Values("allocations");
    table.Ratio("a frame's logic in that level, without drawing; allocations at rest",
                heavy.Number("logic") / bareFrame, 0.03,
                Table::Bound{"allocations", std::stod(allocations.at(0)), 0,
                             fmt::format(" in {} of {} frames", allocations.at(1), allocations.at(2))});
    table.Ratio("the longest frame during a level change", levels.Number("change") / bareFrame, 5);
    table.Count("a screen on which nothing moves", {"frames drawn", still.Number("drawn"), 0},
                {"% of a core", still.Number("core") * 100, 2});
    table.Ratio("launch to the first frame", gameLaunch / bareLaunch, 1.5);
    table.Ratio(fmt::format("peak memory over {} levels", levels.lines.count("level")),
                levels.peakMebibytes / bare.peakMebibytes, 2);
    table.Ratio(fmt::format("ten times the objects, tweens or routines (worst: {})", worstKind), worstScaling, 12);
    table.Print(std::cout);
    return isChecking && table.IsAnyMissed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Measures Look Closer's speed and memory beside a bare loop's, with no display.", "bench");
    bool isChecking = false;
    ChildOptions options;
    std::string child;
    commandLine.add_flag("--check", isChecking, "Exits with 1 when a figure misses its limit");
    commandLine.add_option("--frames", options.frames, "How many frames each timed state lasts (300)")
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
        return Measure(options, isChecking);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 2;
    }
}
