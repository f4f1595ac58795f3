/*
 * Builds the drive session, turning the two flags into its options and sending error lines to
 * stderr.
 */
#include "bench/game_session.h"

#include <iostream>

namespace bench {

// `discarded` is declared before `session`, so it is already built when passed here.
GameSession::GameSession(bool isDrawnEveryFrame, bool isAsInTheGame)
    : session(
          {
              .seed = 1,
              .logSink =
                  [](engine::Severity severity, std::string_view line) {
                      if (severity == engine::Severity::Error) {
                          std::cerr << line << '\n';
                      }
                  },
              .isDrawnEveryFrame = isDrawnEveryFrame,
              .waitsForWork = !isAsInTheGame,
          },
          discarded) {}

} // namespace bench
