#pragma once

#include "engine/application.h"

#include <stdexcept>
#include <string>

namespace fuzz {

/// The options of a quiet run with fixed steps, the baked content and a data folder of the harnesses' own.
engine::RunOptions QuietRunOptions();

/// One such run with every type of the game, for the harnesses whose readers leave nothing behind in it. It is made
/// on first use and lasts until the process ends or a harness needs a run of its own.
engine::Application& SharedRun();
void EndSharedRun();

/// Empties the data folder, then puts `bytes` where the run looks for the data file of that name.
void PutDataFile(std::string_view fileName, std::string_view bytes);

/// A promise of the reader was broken. It escapes the harness, so the fuzzer and the corpus test both see it.
class BrokenPromise : public std::logic_error {
public:
    using logic_error::logic_error;
};

} // namespace fuzz
