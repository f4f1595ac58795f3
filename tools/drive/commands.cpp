/*
 * Holds the script's commands as one table and runs them from it. A row's usage text does double
 * duty: it is shown to the user, and it yields the name and the number of words by which
 * RunCommand picks the row. The row's function then gets the session and the remaining words, and
 * reports trouble by throwing.
 */
#include "drive/commands.h"

#include "drive/arguments.h"
#include "drive/scrolling.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "drive/state.h"
#include "platform/input_events.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace drive {
namespace {

struct Command {
    /// The name, and a word for each argument. Commands may share a name if they differ in how many they take.
    std::string_view usage;
    std::string_view meaning;
    void (*run)(Session&, Arguments);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // Counts spaces, so a usage needs exactly one space between words and one word for each
    // argument. "tap X Y" has two spaces and takes three words, the name included.
    std::size_t WordCount() const { return std::ranges::count(usage, ' ') + 1; }
};

void TapNamed(Session& session, Arguments arguments) {
    const engine::Ref<engine::SceneObject> object = FindToTap(arguments.Word(0));
    if (!object) {
        throw std::runtime_error(fmt::format("no active object is named \"{}\"", arguments.Word(0)));
    }
    // Scrolling may move the object, so its centre is worked out afterwards. It can still be off
    // the screen, which is why that is tested before the tap.
    ScrollIntoView(session.player, object);
    const engine::Vec2 centre = CentreOnScreen(*object);
    if (!IsOnScreen(centre)) {
        throw std::runtime_error(fmt::format("\"{}\" is off the screen", arguments.Word(0)));
    }
    session.player.Tap(centre);
}

void PressKey(Session& session, Arguments arguments) {
    if (!platform::IsKeyName(arguments.Word(0))) {
        throw std::runtime_error(fmt::format("there is no key \"{}\"", arguments.Word(0)));
    }
    session.player.PressKey(arguments.Word(0));
}

void RunMonkey(Session& session, Arguments arguments) {
    // The count is read once, before the first act, and a count of 0 does nothing.
    for (int left = arguments.Count(0); left > 0; --left) {
        session.monkey.Act();
    }
}

// Functions in this table may use the argument indexes that their usage names without checking
// them, because RunCommand compares the number of words first. The lambdas capture nothing, which
// lets them convert to plain function pointers.
constexpr auto COMMANDS = std::to_array<Command>({
    {"wait SECONDS", "lets time pass", [](Session& s, Arguments a) { s.player.Wait(a.Seconds(0)); }},
    {"tap X Y", "taps a point", [](Session& s, Arguments a) { s.player.Tap(a.Point(0)); }},
    {"tap NAME", "taps the active object of that name, scrolling to it if need be", TapNamed},
    {"drag X1 Y1 X2 Y2 SECONDS", "moves one finger in a straight line",
     [](Session& s, Arguments a) { s.player.Drag(a.Point(0), a.Point(2), a.Seconds(4)); }},
    {"pinch X Y FACTOR", "spreads or closes two fingers around a point",
     [](Session& s, Arguments a) { s.player.Pinch(a.Point(0), a.Factor(2)); }},
    {"key K", "presses a key, such as A or F1", PressKey},
    {"background", "leaves the game", [](Session& s, Arguments) { s.player.SetInBackground(true); }},
    {"foreground", "comes back to it", [](Session& s, Arguments) { s.player.SetInBackground(false); }},
    {"shot FILE.png", "saves a screenshot", [](Session& s, Arguments a) { s.Screenshot().WritePng(a.Word(0)); }},
    {"monkey N", "makes N random gestures, waits and pauses", RunMonkey},
    {"settle", "gets past what is in the way, until a tap on a picture counts",
     [](Session& s, Arguments) { s.solver.Settle(); }},
    {"find", "settles and taps the next answer, through the lens if need be",
     [](Session& s, Arguments) { s.solver.Find(); }},
    {"solve N", "finishes N levels and settles in the next",
     [](Session& s, Arguments a) { s.solver.Solve(a.Count(0)); }},
    {"state", "prints one line of JSON", [](Session& s, Arguments) { (s.output << State() << '\n').flush(); }},
});

} // namespace

// There must be at least one word, as the first is read without a test.
void RunCommand(Session& session, std::span<const std::string> words) {
    std::vector<std::string_view> usages;
    for (const Command& command : COMMANDS) {
        if (command.Name() != words.front()) {
            continue;
        }
        if (command.WordCount() == words.size()) {
            return command.run(session, Arguments(words.subspan(1)));
        }
        // Reached when the name fits but the number of words does not. The usages are collected
        // for the message: a bare "tap" gives: expected "tap X Y" or "tap NAME".
        usages.push_back(command.usage);
    }
    throw std::runtime_error(usages.empty() ? fmt::format("there is no command \"{}\"", words.front())
                                            : fmt::format("expected \"{}\"", fmt::join(usages, "\" or \"")));
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : COMMANDS) {
        // The usage is padded to 28 columns to line up the meanings. The longest one now, that of
        // "drag", takes 24; one of 28 or more would run into its meaning.
        text += fmt::format("  {:<28}{}\n", command.usage, command.meaning);
    }
    return text;
}

} // namespace drive
