/*
 * The handler does no more than set an atomic flag, which the program has to poll through
 * HasQuitSignalCome; nothing clears it again.
 */
#include "platform/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace platform {
namespace {

std::atomic<bool> hasCome = false;

} // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { hasCome = true; };
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

bool HasQuitSignalCome() {
    return hasCome;
}

} // namespace platform
