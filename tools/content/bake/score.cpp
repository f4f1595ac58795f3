/*
 * Reads a score line by line into notes with a pitch, a start and an end in seconds. A voice line
 * sets what its notes share, and the bar lines below it add notes at a position counted in bars,
 * which SecondsAt turns into time. Each voice starts again at bar 0, so the voices sound together
 * and must have equally many bars. Errors are thrown as std::invalid_argument, and Score::Parse
 * adds the file and line to them.
 */
#include "content/bake/score.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

namespace baking {

namespace {

constexpr int BEATS_PER_BAR = 4;
/// The notes of a chord follow each other by this many seconds, as under a hand.
constexpr double STRUM = 0.014;
constexpr double OFF_BEAT_VOLUME = 0.78;

double HertzOf(const std::string& name) {
    constexpr std::string_view SEMITONES = "C D EF G A B";
    // The "?" makes a name of fewer than two characters fail the first test, before name[0] or
    // name.back() is read.
    const std::string_view accidental = name.size() < 2 ? "?" : std::string_view(name).substr(1, name.size() - 2);
    if ((!accidental.empty() && accidental != "#" && accidental != "b") || SEMITONES.find(name[0]) == name.npos ||
        name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    }
    const int step = static_cast<int>(SEMITONES.find(name[0])) + (accidental == "#") - (accidental == "b");
    const int fromA4 = step - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(fromA4 / 12.0);
}

double NumberBetween(std::istream& words, double least, double most) {
    double number = 0;
    if (!(words >> number) || number < least || number > most) {
        throw std::invalid_argument(fmt::format("expected a number from {} to {}", least, most));
    }
    return number;
}

class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line.substr(0, line.find("//")));
        std::string command;
        words >> command;
        if (command == "|") {
            // "| C4 . | E4 |" yields two bars. Blank text after the last stroke, as before a
            // comment, yields one without slots, which ReadBar does not count.
            for (std::string bar; std::getline(words, bar, '|');) {
                ReadBar(std::istringstream(bar));
            }
        } else if (command == "voice") {
            // Notes are turned into seconds as they are read, so the tempo has to be settled
            // before the first voice. Otherwise voices could run at different speeds.
            BeginVoice(words);
        } else if (command == "tempo" && !voice.instrument) {
            secondsPerBeat = 60 / NumberBetween(words, 20, 400);
        } else if (command == "swing") {
            swing = NumberBetween(words, 0.5, 0.75);
        } else if (!command.empty()) {
            throw std::invalid_argument(fmt::format("\"{}\" has no place here", command));
        }
    }

    Score Finish() {
        // No voice line follows the last voice, so its bars are compared here.
        EndVoice();
        if (score.notes.empty() || !barsInAll) {
            throw std::invalid_argument("there are no notes");
        }
        score.seconds = SecondsAt(*barsInAll);
        return std::move(score);
    }

private:
    void BeginVoice(std::istream& words) {
        // This must come before `voice` is overwritten, since it checks the bars of the voice that
        // ends here.
        EndVoice();
        std::string name;
        words >> name;
        voice.instrument = Instrument::Find(name);
        if (!voice.instrument) {
            throw std::invalid_argument(fmt::format("there is no instrument \"{}\"", name));
        }
        voice.volume = NumberBetween(words, 0.01, 1);
        voice.pan = NumberBetween(words, -1, 1);
    }

    void EndVoice() {
        if (voice.instrument) {
            if (!barsInAll) {
                barsInAll = bars;
            } else if (bars != *barsInAll) {
                throw std::invalid_argument(fmt::format("the voice above has {} bars, the first {}", bars, *barsInAll));
            }
        }
        bars = 0;
        // A "-" at the start of the next voice then cannot prolong notes of this one.
        firstHeld = score.notes.size();
    }

    void ReadBar(std::istringstream words) {
        const std::vector<std::string> slots(std::istream_iterator<std::string>(words), {});
        if (!voice.instrument) {
            throw std::invalid_argument("bars need a voice above them");
        }
        const auto barsAt = [&](std::size_t slot) {
            return bars + static_cast<double>(slot) / static_cast<double>(slots.size());
        };
        // A "-" prolongs what sounds, a "." ends it, and anything else is a chord that replaces
        // it. As `firstHeld` outlives the bar, a "-" in the first slot holds notes over from the
        // bar before.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] != "-") {
                firstHeld = score.notes.size();
            }
            if (slots[i] != "-" && slots[i] != ".") {
                // With 8 slots, 0, 2, 4 and 6 fall on a beat. With 3 slots only slot 0 does.
                Strike(std::istringstream(slots[i]), SecondsAt(barsAt(i)), i * BEATS_PER_BAR % slots.size() == 0);
            }
            for (std::size_t held = firstHeld; held < score.notes.size(); ++held) {
                // In a very short slot the strum can start a chord's later notes after the slot's
                // end. They get no length then, rather than a negative one.
                score.notes[held].end = std::max(score.notes[held].start, SecondsAt(barsAt(i + 1)));
            }
        }
        bars += slots.empty() ? 0 : 1;
    }

    void Strike(std::istringstream chord, double start, bool isOnBeat) {
        for (std::string name; std::getline(chord, name, '+'); start += STRUM) {
            // The copy brings the instrument, volume and pan of the voice.
            Score::Note& note = score.notes.emplace_back(voice);
            note.hertz = HertzOf(name);
            note.start = start;
            note.volume *= isOnBeat ? 1 : OFF_BEAT_VOLUME;
        }
    }

    /// The first half of each beat takes the fraction `swing` of its time.
    double SecondsAt(double barsIn) const {
        double beats = 0;
        // With a swing of 0.6 and 0.5 seconds a beat, barsIn = 0.125 is half a beat, so `part` is
        // 0.5 and the result is 0.5 * 0.6 = 0.3 seconds instead of 0.25. Whole beats do not shift.
        const double part = std::modf(barsIn * BEATS_PER_BAR, &beats);
        return secondsPerBeat *
               (beats + (part < 0.5 ? std::lerp(0, swing, 2 * part) : std::lerp(swing, 1, 2 * part - 1)));
    }

    Score score;
    double secondsPerBeat = 0.5;
    double swing = 0.5;
    std::optional<int> barsInAll;

    /// What the notes of the present voice have in common.
    Score::Note voice{};
    int bars = 0;
    /// The notes from this one on are still sounding.
    std::size_t firstHeld = 0;
};

} // namespace

Score Score::Parse(const Path& file, const std::string& text) {
    ScoreReader reader;
    std::istringstream lines(text);
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::invalid_argument& error) {
        // An error from Finish bears the number of the last line.
        throw SourceError(file, fmt::format("line {}: {}", lineNumber, error.what()));
    }
}

} // namespace baking
