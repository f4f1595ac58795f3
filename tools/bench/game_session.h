#pragma once

#include "drive/session.h"

#include <sstream>

namespace bench {

/// A scripted run of the whole game for measuring: a new player, a fixed seed, and a log that keeps only trouble.
class GameSession {
public:
    /// Work on other threads is waited for unless `isAsInTheGame`, when it arrives as it would in the game.
    explicit GameSession(bool isDrawnEveryFrame = false, bool isAsInTheGame = false);

    drive::Session& operator*() { return session; }
    drive::Session* operator->() { return &session; }

private:
    std::ostringstream discarded;
    drive::Session session;
};

} // namespace bench
