/*
 * Runs a program as a child process, collects the report that it writes to a pipe, and adds its
 * start time and peak memory. The order matters: spawn, close the parent's writing end, read to
 * the end, and only then wait. The report is parsed only after the child has exited with success.
 */
#include "bench/child_process.h"

#include "bench/report.h"
#include "bench/timing.h"

#include <fmt/format.h>

#include <cerrno>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

/// Both ends of a pipe, closed when it goes.
struct Pipe {
    Pipe() {
        // Close-on-exec keeps both ends out of the child, which gets just the copy made for the
        // report descriptor.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        }
    }
    ~Pipe() {
        CloseWriting();
        close(ends[0]);
    }
    void CloseWriting() {
        if (ends[1] >= 0) {
            // The -1 marks the end as closed, so the destructor does not close it a second time.
            close(std::exchange(ends[1], -1));
        }
    }

    int ends[2] = {-1, -1};
};

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    // A count of zero means that every writing end is closed. An interrupted read gives -1,
    // appends nothing and is tried again.
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot read a child's report");
        }
        text.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return text;
}

} // namespace

const std::vector<std::string>& ChildResult::Values(const std::string& name) const {
    const auto found = lines.find(name);
    if (found == lines.end()) {
        throw std::runtime_error(fmt::format("a child did not report \"{}\"", name));
    }
    return found->second;
}

double ChildResult::Number(const std::string& name, std::size_t index) const {
    return std::stod(Values(name).at(index));
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    Pipe report;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so it stays open in the new program.
    posix_spawn_file_actions_adddup2(&actions, report.ends[1], REPORT_DESCRIPTOR);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    ChildResult result;
    result.startedAt = MonotonicSeconds();
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error code instead of setting errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
    }
    // While the parent holds a writing end, the read below would never reach the end.
    report.CloseWriting();
    // Reading comes before waiting, since a child that fills the pipe would block and never exit.
    std::istringstream text(ReadAll(report.ends[0]));

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for " + program);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} {} failed", program, fmt::join(arguments, " ")));
    }
    // Linux gives this figure in kibibytes: 51200 becomes 50.
    result.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024;
    // A line "level 12 3.5" is stored under "level" with the values "12" and "3.5". Repeated names
    // each keep their own entry.
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::vector<std::string> values;
        for (std::string value; words >> value;) {
            values.push_back(value);
        }
        result.lines.emplace(name, std::move(values));
    }
    return result;
}

} // namespace bench
