// Short forms of the long runs in scripts/soak: random play, many levels in one run, and kills while saving.

#include "drive/session.h"
#include "drive/state.h"
#include "platform/gl/graphics.h"
#include "platform/window.h"
#include "support/process.h"
#include "support/test_run.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <malloc.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace std::chrono_literals;

const Logger::Sink QUIET = [](Severity, std::string_view) {};

struct Monkeying {
    std::uint64_t seed;
    bool hasFill;
};

// GoogleTest finds this by its argument type and uses it to describe the parameter in its
// messages.
void PrintTo(const Monkeying& monkeying, std::ostream* out) {
    *out << "seed " << monkeying.seed << (monkeying.hasFill ? " with" : " without") << " fill";
}

class AMonkey : public testing::TestWithParam<Monkeying> {};

TEST_P(AMonkey, BreaksNothingAndLeavesALevelThatCanBeWon) {
    const support::TemporaryFolder folder;
    const std::string services = folder.Path() + "/services.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this line, before
    // the session is given its path.
    std::ofstream(services) << Json{{"adverts", {{"fill", GetParam().hasFill}}}};
    std::ostringstream printed;
    drive::Session session({.launch = {.servicesFile = services}, .seed = GetParam().seed, .logSink = QUIET}, printed);

    session.Run("monkey 1000\nsettle");
    // Random play may end on any level, so the check is relative: solving one more must add
    // exactly one.
    const int level = drive::State()["level"];
    session.Run("solve 1");
    EXPECT_EQ(drive::State()["level"], level + 1);
    session.Quit();
}

// The names have to be unique and free of spaces, so runs without fill get a suffix: Seed1 and
// Seed1NoFill.
INSTANTIATE_TEST_SUITE_P(
    Seeds, AMonkey, testing::Values(Monkeying{1, true}, Monkeying{1, false}, Monkeying{2, true}, Monkeying{2, false}),
    [](const auto& info) { return fmt::format("Seed{}{}", info.param.seed, info.param.hasFill ? "" : "NoFill"); });

/// Bytes that the heap has handed out and not had back.
std::size_t HeapInUse() {
    // The first field counts blocks in use within the allocator's arenas, the second those mapped
    // on their own. Large blocks would be missed without it.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Once the set has been played through, each level is back where it began: every cache is warm.
TEST(ALongRun, ComesBackToTheSameCountsAndHeapAtEachLevel) {
    constexpr int SET_SIZE = 12;
    constexpr std::size_t HEAP_SLACK = 256 * 1024;
    std::ostringstream printed;
    drive::Session session({.logSink = QUIET}, printed);
    session.Run("settle");

    std::map<std::string, Json> counts;
    std::map<std::string, std::size_t> heaps;
    // With a set of 12 this makes 24 levels: the first 12 record the counts, and the next 12 are
    // held against them.
    for (int level = 1; level <= 2 * SET_SIZE; ++level) {
        session.Run("solve 1");
        const Json state = drive::State();
        const std::string name = state["levelName"];
        const Json now = {state["objects"], state["tweens"], state["listeners"]};
        // emplace stores the counts only if the name is new and otherwise returns the older entry.
        // The first visit therefore compares with itself, and later ones with the first.
        EXPECT_EQ(counts.emplace(name, now).first->second, now) << name << " at level " << level;
        if (level > SET_SIZE) {
            const std::size_t heap = HeapInUse();
            EXPECT_LE(heap, heaps.emplace(name, heap).first->second + HEAP_SLACK) << name << " at level " << level;
        }
    }
    session.Quit();
}

// A renderer in software compiles a shader at the first draw of each kind, and the warm-up draws those ahead.
TEST(EveryLevel, DrawsOnlyKindsThatTheWarmUpDraws) {
    constexpr int SET_SIZE = 12;
    std::ostringstream printed;
    drive::Session session({.logSink = QUIET, .isDrawnEveryFrame = true}, printed);
    session.Run(fmt::format("solve {}", SET_SIZE));
    // The cast is not checked at run time, so it relies on the session's window drawing through
    // the GL graphics.
    const auto& graphics = static_cast<const platform::gl::Graphics&>(session.Window().Graphics());
    // The warm-up must have drawn its whole list. Otherwise an empty list of strangers would say
    // little about it.
    EXPECT_EQ(graphics.KindsWarmed(), platform::gl::Graphics::WARMED_KINDS.size());
    // Each kind gets a failure of its own with all its fields, so one run shows everything that
    // the warm-up list lacks.
    for (const platform::gl::Graphics::DrawKind& kind : graphics.UnlistedKinds()) {
        ADD_FAILURE() << fmt::format("unlisted: textured {}, cut out {}, shading {}, {} mask terms, opaque {}, "
                                     "minified {}, power of two {}, coverage {}",
                                     kind.isTextured, kind.isCutOut, static_cast<int>(kind.shading), kind.maskTerms,
                                     kind.isOpaque, kind.isMinified, kind.isPowerOfTwo, kind.isCoverage);
    }
    session.Quit();
}

/// The drive program beside this one, with progress kept in a folder.
class KilledWhileSaving : public testing::Test {
protected:
    /// The last line that the run printed.
    std::string Run(const std::string& script, std::optional<std::chrono::microseconds> killAfterPrinting = {}) {
        std::ofstream(root / "script") << script;
        // Creates the file or empties it, so that the loop below can ask for its size at once and
        // does not take an earlier run's text for this one's.
        std::ofstream(root / "printed", std::ios::trunc).close();
        support::Process run(fmt::format("'{}' --data-dir '{}' '{}' >'{}' 2>'{}'", program.string(), data.string(),
                                         (root / "script").string(), (root / "printed").string(),
                                         (root / "errors").string()));
        if (killAfterPrinting) {
            // The first printed text shows that the script has reached its state command, and the
            // delay is counted from there. The limit on tries keeps a run that prints nothing from
            // holding the test for ever.
            for (int tries = 0; tries < 100'000 && fs::is_empty(root / "printed"); ++tries) {
                std::this_thread::sleep_for(100us);
            }
            std::this_thread::sleep_for(*killAfterPrinting);
            run.Signal(SIGKILL);
            run.Wait();
        } else {
            // A run that is left alone must end well, and if it does not, its own error text goes
            // into the failure.
            EXPECT_EQ(run.Wait(), 0) << Read("errors");
        }
        std::istringstream lines(Read("printed"));
        std::string line;
        for (std::string next; std::getline(lines, next);) {
            line = next;
        }
        return line;
    }

    int Level() {
        // Starts a fresh run on the same folder, so the answer comes from what is on disk. It is
        // -1 if that run printed nothing.
        const std::string line = Run("settle\nstate");
        return line.empty() ? -1 : Json::parse(line)["level"].get<int>();
    }

    std::string Read(const std::string& name) const { return folder.Read(name); }

    support::TemporaryFolder folder;
    fs::path root = folder.Path();
    fs::path data = root / "data";
    // The program is expected in bin, next to the content folder.
    fs::path program = fs::path(support::ContentFolder()).parent_path() / "bin/drive";
};

// The save, the settings and the preferences are all written on the way to the background.
TEST_F(KilledWhileSaving, StartsAgainWithTheOldProgressOrTheNew) {
    int before = Level();
    // From before the first write to after the exit, most often.
    for (const int microseconds : {0, 1'000, 2'500, 4'000, 6'000, 9'000}) {
        // The printed state starts the clock just before the background command, so the delays
        // spread the kills over the writing that it causes.
        Run("solve 1\nstate\nbackground", std::chrono::microseconds(microseconds));
        const int after = Level();
        // A kill may lose the new win or keep it, but must not leave anything else. The next round
        // starts from whichever level was found.
        EXPECT_THAT(after, testing::AnyOf(before, before + 1)) << Read("errors");
        before = after;
        for (const char* kept : {"Save.dat", "KivoFrameworkSettings.pso", "preferences.json"}) {
            // A kill in the middle of a write must not leave an empty file behind. A missing one
            // fails too, as file_size then throws.
            EXPECT_GT(fs::file_size(data / kept), 0U) << kept;
        }
        for (const auto& file : fs::directory_iterator(data)) {
            // No file may have been set aside under a .bad name, which would mean that a run had
            // found it unusable.
            EXPECT_EQ(file.path().string().find(".bad"), std::string::npos) << file.path();
        }
    }
}

TEST_F(KilledWhileSaving, AWinOutlivesAKillThatComesRightAfterIt) {
    const int before = Level();
    // There is no background command here, so the win has to be saved by itself. The long wait
    // keeps the run going until the kill.
    Run("solve 1\nstate\nwait 600", std::chrono::microseconds(0));
    EXPECT_EQ(Level(), before + 1) << Read("errors");
}

TEST_F(KilledWhileSaving, ASecondRunOnTheFolderSaysSoInOneLineAndWritesNothing) {
    Run("solve 1\nbackground");
    const std::string progress = folder.Read("data/Save.dat");
    // The first run holds the folder until its commands end.
    const fs::path commands = root / "commands";
    // A pipe lets the test decide when the first run's commands end. Opening it for writing below
    // waits until that run has opened it for reading.
    ASSERT_EQ(mkfifo(commands.c_str(), S_IRUSR | S_IWUSR), 0);
    support::Process first(fmt::format("'{}' --data-dir '{}' - <'{}' >'{}'", program.string(), data.string(),
                                       commands.string(), (root / "printed").string()));
    std::ofstream toFirst(commands);
    // endl flushes, so the command leaves the stream now. Once its answer is in the file, the
    // first run is known to be up and holding the folder.
    toFirst << "state" << std::endl;
    for (int tries = 0; tries < 1000 && fs::is_empty(root / "printed"); ++tries) {
        std::this_thread::sleep_for(10ms);
    }

    // Solving two levels and saving would change the file if this run were let in, so the
    // comparison at the end can tell.
    std::ofstream(root / "script") << "solve 2\nbackground";
    support::Process second(fmt::format("'{}' --data-dir '{}' '{}' 2>'{}'", program.string(), data.string(),
                                        (root / "script").string(), (root / "errors").string()));
    EXPECT_GT(second.Wait(), 0);
    const std::string errors = Read("errors");
    EXPECT_THAT(errors, testing::HasSubstr("another game is running on the data folder"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;

    // Closing the pipe gives the first run its end of input. Waiting for it before this would
    // never return.
    toFirst.close();
    EXPECT_EQ(first.Wait(), 0);
    // The save must match its earlier content byte for byte, after both the refused run and the
    // one that held the folder.
    EXPECT_EQ(folder.Read("data/Save.dat"), progress);
    EXPECT_EQ(Level(), 1) << "the folder is free again";
}

} // namespace
