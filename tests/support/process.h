#pragma once

#include <string>

#include <sys/types.h>

namespace support {

/// A shell command, which is ended if it has not been waited for.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int number) const;
    /// The exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t id = 0;
};

} // namespace support
