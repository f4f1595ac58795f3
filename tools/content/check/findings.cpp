#include "content/check/findings.h"

#include <fmt/core.h>

#include <algorithm>

namespace checking {

void Findings::Add(std::string_view document, std::string_view problem) {
    // An error in data already says where it is, but that may be in another document which this one needs.
    const bool saysWhere =
        problem.starts_with(fmt::format("{}: ", document)) || problem.starts_with(fmt::format("{} at ", document));
    std::string line = saysWhere ? std::string(problem) : fmt::format("{}: {}", document, problem);
    if (std::ranges::find(lines, line) == lines.end()) {
        lines.push_back(std::move(line));
    }
}

void Findings::Try(std::string_view document, engine::FunctionRef<void()> check) {
    try {
        check();
    } catch (const std::exception& error) {
        Add(document, error.what());
    }
}

} // namespace checking
