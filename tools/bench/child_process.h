#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

/// What a finished child reported, and what it cost.
struct ChildResult {
    /// Each line of its report, by its first word.
    std::multimap<std::string, std::vector<std::string>> lines;
    /// When it was started, on the clock of MonotonicSeconds.
    double startedAt = 0;
    /// The most memory that it held at once.
    double peakMebibytes = 0;

    /// The values of the first line of that name. Throws when there is none.
    const std::vector<std::string>& Values(const std::string& name) const;
    double Number(const std::string& name, std::size_t index = 0) const;
};

/// Runs a program with these arguments and waits for it. Its standard output is dropped, since the game writes
/// there; it reports on a descriptor of its own. Throws when it fails.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments);

} // namespace bench
