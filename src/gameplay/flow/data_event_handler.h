#pragma once

namespace LookCloser {

/// Sends the analytics events of play, each with where the player stands at that moment.
class DataEventHandler {
public:
    DataEventHandler() = delete;

    /// At most once a level number, across runs.
    static void SendLevelStart();
    static void SendSubStepStart();
    static void SendSubStepComplete();
    static void SendLevelComplete();
    static void SendHintPressed(bool isFree);
    static void SendSkipPressed(bool isFree);
};

} // namespace LookCloser
