#include "platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<bool> hasCome = false;

} // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { hasCome = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool HasQuitSignalCome() {
    return hasCome;
}

} // namespace platform
