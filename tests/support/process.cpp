/*
 * Runs a shell command as a child process and holds its id until Wait has collected it; 0 means
 * that there is nothing left to end.
 */
#include "support/process.h"

#include <csignal>
#include <system_error>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

namespace support {

Process::Process(const std::string& command) {
    // "exec" puts the command in the shell's place, so a signal reaches the command itself.
    std::string words[] = {"sh", "-c", "exec " + command};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    if (const int error = posix_spawnp(&id, "sh", nullptr, nullptr, arguments, environ)) {
        throw std::system_error(error, std::generic_category(), command);
    }
}

Process::~Process() {
    if (id != 0) {
        Signal(SIGTERM);
        Wait();
    }
}

void Process::Signal(int number) const {
    kill(id, number);
}

int Process::Wait() {
    int status = 0;
    // Clearing the id keeps the destructor from signalling a process that is already gone.
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
