#pragma once

#include "content/bake/instrument.h"
#include "content/bake/workbench.h"

namespace baking {

/// A piece of music as notes in time. Whatever is wrong with its text is a SourceError that gives the line.
struct Score {
    struct Note {
        const Instrument* instrument;
        double hertz;
        /// In seconds.
        double start;
        double end;
        double volume;
        /// From -1, left, to 1.
        double pan;
    };

    static Score Parse(const Path& file, const std::string& text);

    std::vector<Note> notes;
    double seconds = 0;
};

} // namespace baking
