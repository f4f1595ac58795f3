#pragma once

#include "drive/session.h"

#include <sstream>

namespace bench {

/// A scripted run of the whole game for measuring: a new player, a fixed seed, and a log that keeps only trouble.
class GameSession {
public:
    explicit GameSession(bool isDrawnEveryFrame = false);

    drive::Session& operator*() { return session; }
    drive::Session* operator->() { return &session; }

private:
    std::ostringstream discarded;
    drive::Session session;
};

} // namespace bench
