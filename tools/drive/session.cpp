/*
 * Sets up a repeatable run of the game and drives it from a script. The constructor prepares the
 * data folder, its lock and any window before it builds the game, then plays one frame. Run hands
 * each line's words to a command, and Quit destroys the game and reports a fault caught by then.
 * Members are destroyed in reverse order of declaration, so the game goes before the things it
 * uses.
 */
#include "drive/session.h"

#include "drive/commands.h"
#include "platform/host.h"

#include <iomanip>
#include <sstream>

namespace drive {
namespace {

/// Noon on 1 January 2025, UTC.
constexpr double START_OF_EVERY_RUN = 1'735'732'800;

/// Ends with the run, after its scenes, and so is the last that can look at its log.
struct FaultWitness {
    ~FaultWitness() {
        if (engine::Log().FaultCount() > 0) {
            *lastFault = engine::Log().LastFault();
        }
    }

    std::optional<std::string>* lastFault = nullptr;
};

/// A word in double quotes may hold spaces.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The end is tested after the spaces are skipped, so trailing ones add no empty word. A "#"
    // counts only where a word would begin: `tap "Next Level" # go` gives `tap` and `Next Level`,
    // while `a#b` stays whole.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) {
            throw std::runtime_error("a quotation mark is missing");
        }
    }
    return words;
}

} // namespace

struct Session::ScratchFolder {
    ScratchFolder() {
        // Replaces the X's in `path` itself, which from then on holds the real name.
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + path);
        }
    }
    ~ScratchFolder() {
        // A folder that cannot be removed is left behind, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "look-closer-XXXXXX";
};

// The game starts from the seed itself and the monkey from its complement, so that the two
// generators do not begin alike.
Session::Session(const Options& options, std::ostream& commandOutput)
    : monkey(player, ~options.seed), output(commandOutput),
      scratch(options.launch.dataFolder.empty() ? std::make_unique<ScratchFolder>() : nullptr) {
    engine::RunOptions run{
        .contentFolder = platform::ContentFolder(),
        .dataFolder = platform::PrepareDataFolder(scratch ? scratch->path : options.launch.dataFolder),
        .seed = options.seed,
        .unixSecondsAtStart = START_OF_EVERY_RUN,
        .isFixedStep = options.waitsForWork,
        .logSink = options.logSink,
    };
    // Taken before the game is built and, being declared before it, released only after the game
    // is gone.
    folderLock.emplace(run.dataFolder);
    platform::SetScreenSize(run.device, options.launch.size);
    if (options.isDrawnEveryFrame) {
        window.emplace(platform::Window::Kind::Offscreen, "", options.launch.size);
        run.graphics = &window->Graphics();
    }
    game.emplace(options.launch, std::move(run), options.prepare);
    // `finalFault` is declared before `game`, so it can still be written to when the run ends,
    // even without a call to Quit.
    engine::PerRun<FaultWitness>().lastFault = &finalFault;
    player.Step();
}

Session::~Session() = default;

void Session::Run(std::istream& script) {
    std::string line;
    // Blank lines and comments count too, so the number matches the script. Once the game has
    // asked to quit, the remaining lines are not read.
    for (int number = 1; !engine::App().IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            if (const std::vector<std::string> words = WordsOf(line); !words.empty()) {
                RunCommand(*this, words);
                // Catches a fault from a command that let no frame pass.
                player.ThrowIfFailed();
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Session::Run(const std::string& script) {
    std::istringstream stream(script);
    Run(stream);
}

void Session::Quit() {
    // Must come before the check below, as `finalFault` is filled only while the run is being torn
    // down.
    game.reset();
    if (finalFault) {
        throw std::runtime_error("while quitting: " + *finalFault);
    }
}

engine::Bitmap Session::Screenshot() {
    return Window().Screenshot();
}

platform::Window& Session::Window() {
    if (!window) {
        window.emplace(platform::Window::Kind::Offscreen, "", engine::Device().screenSize);
    }
    return *window;
}

} // namespace drive
