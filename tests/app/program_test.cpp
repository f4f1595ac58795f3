/*
 * Runs the built program as a separate process and judges it from outside: by the pixels of a
 * virtual display, its exit code, its error output and the folder it leaves. The fixture lays out
 * a private copy of program and content. A test that needs a screen calls StartDisplay before Run,
 * because Run passes on the display number found there; without that call the program finds no
 * display.
 */
#include "support/process.h"
#include "support/test_run.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::Process;
using testing::HasSubstr;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// Red, green and blue from the high byte to the low one, as CentreTurns reads them from the
// display.
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t GREEN = 0x00FF00;

/// A toggle in the top left corner turns the blue screen green.
constexpr const char* SCENE = R"({"objects": [
    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Off", "anchor": [0, 0, 1, 1], "components": {"Image": {"color": "#0000FF"}}},
        {"name": "On", "anchor": [0, 0, 1, 1], "components": {"Image": {"color": "#00FF00"}}},
        {"name": "Toggle", "anchor": [0, 1], "pivot": [0, 1], "size": [200, 200],
         "components": {"Image": {}, "Toggle": {"checkMark": "@On"}}}]}]})";

// Tries up to 3000 times with pauses of 20 ms, so it gives up after a minute or a little more. A
// condition that holds at once costs no wait.
bool Eventually(engine::FunctionRef<bool()> condition) {
    for (int tries = 0; tries < 3000; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

/// The real program, in a folder of its own where it opens with the scene above.
class Program : public testing::Test {
protected:
    Program() {
        const fs::path content = support::ContentFolder();
        fs::create_directories(root / "bin");
        fs::copy_file(content / "../bin/look-closer", root / "bin/look-closer");
        fs::copy(content, root / "content", fs::copy_options::recursive);
        fs::create_directories(root / "content/scenes");
        // Replaces the copied scene of that name, if there is one. The stream is a temporary, so
        // the file is written and closed by the end of this line.
        std::ofstream(root / "content/scenes/Loading.json") << SCENE;
    }

    /// Starts a display just as large as the window.
    void StartDisplay() {
        // Xvfb picks a free display number itself and writes it to the file "display", so tests
        // can run side by side. Without -noreset it would reset whenever its last client leaves,
        // and -fbdir puts the screen into a file that CentreTurns can read.
        server.emplace(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' >'{}' 2>/dev/null", WIDTH,
                                   HEIGHT, root.string(), (root / "display").string()));
        // The newline comes last, so a number such as 12 is not taken for 1 when half of it is
        // written.
        ASSERT_TRUE(Eventually([&] { return Read("display").ends_with('\n'); }));
        display = fmt::format("DISPLAY=:{}", std::stoi(Read("display")));
    }

    Process Run(const std::string& command) const {
        // The display variables of the surrounding session are removed, so the program cannot open
        // on the developer's screen. XDG_DATA_HOME keeps its data in the test's folder. Errors are
        // appended, so the file gathers those of each run in a test.
        return Process(fmt::format("env -C '{0}' -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                                   "XDG_DATA_HOME='{0}' {1} {2} 2>>'{0}/errors'",
                                   root.string(), display, command));
    }

    /// The display keeps its pixels at the end of a file.
    bool CentreTurns(std::uint32_t color) const {
        // Counted from the end, the header's length does not matter. The offset is 480 * 540 + 270
        // = 259470 pixels of 4 bytes, which is column 270 of row 479. The mask drops the byte that
        // a depth of 24 leaves unused. If the file cannot be read, the pixel stays 0 and matches
        // neither colour.
        return Eventually([&] {
            std::ifstream screen(root / "Xvfb_screen0", std::ios::binary);
            std::uint32_t pixel = 0;
            screen.seekg(-(HEIGHT / 2 * WIDTH + WIDTH / 2) * std::streamoff{sizeof pixel}, std::ios::end);
            screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
            return (pixel & 0xFFFFFF) == color;
        });
    }

    std::string Read(const std::string& name) const { return folder.Read(name); }

    // The order matters: root is taken from folder, and server is destroyed before the folder it
    // writes to.
    support::TemporaryFolder folder;
    fs::path root = folder.Path();
    std::optional<Process> server;
    std::string display;
};

TEST_F(Program, AnswersARealMouseAndEndsCleanlyOnASignal) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = Run("bin/look-closer");
    ASSERT_TRUE(CentreTurns(BLUE)) << Read("errors");

    Run("xdotool mousemove 50 50 click 1").Wait();
    ASSERT_TRUE(CentreTurns(GREEN));
    // A press held for 0.3 s that slips by 5 and 4 pixels must still count as a tap and switch the
    // toggle back.
    Run("xdotool mousemove 50 50 mousedown 1 sleep 0.3 mousemove 55 54 sleep 0.1 mouseup 1").Wait();
    ASSERT_TRUE(CentreTurns(BLUE));

    game.Signal(SIGTERM);
    // A process killed by the signal would not report 0, so the program has to catch it and leave
    // by itself.
    EXPECT_EQ(game.Wait(), 0) << Read("errors");
    EXPECT_TRUE(fs::is_directory(root / "look-closer"));
}

TEST_F(Program, LeavesAFolderInUseToTheGameThatHasIt) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = Run("bin/look-closer");
    ASSERT_TRUE(CentreTurns(BLUE)) << Read("errors");

    // Bounded, so that a second game which does start fails the test instead of holding it up.
    EXPECT_EQ(Run("timeout 20 bin/look-closer").Wait(), 1);
    const std::string errors = Read("errors");
    EXPECT_THAT(errors, HasSubstr("another game is running on the data folder"));
    // Both games write to the same file, so this also demands that the first one has reported
    // nothing.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;

    Run("xdotool mousemove 50 50 click 1").Wait();
    EXPECT_TRUE(CentreTurns(GREEN));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << Read("errors");
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // No display is started, so the cases after the first also show that a bad option is reported
    // ahead of the missing display. The last one asks for a folder below a regular file, the
    // program itself, which cannot be created.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no display"},
        {"--fast", "--fast"},
        {"--size 540x", "540x"},
        {"--size 0x960", "0x960"},
        {"--services missing.json", "missing.json"},
        {"--data-dir bin/look-closer/data", "cannot write to the data folder"},
    };
    for (const auto& [options, problem] : cases) {
        // Run appends, so the lines of the previous case would be counted too.
        fs::remove(root / "errors");
        EXPECT_GT(Run("bin/look-closer " + options).Wait(), 0) << options;
        const std::string errors = Read("errors");
        EXPECT_THAT(errors, HasSubstr(problem));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

} // namespace
