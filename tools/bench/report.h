#pragma once

#include <cstdio>
#include <sstream>
#include <string_view>

// How a child process tells the bench what it measured: lines of a name and values, on a descriptor of their own,
// so that whatever the game prints cannot be mistaken for a figure.
namespace bench {

/// The descriptor that the bench gives each child for its report.
constexpr int REPORT_DESCRIPTOR = 3;

template <class... Values>
void Report(std::string_view name, const Values&... values) {
    static std::FILE* const out = fdopen(REPORT_DESCRIPTOR, "w");
    std::ostringstream line;
    line << std::fixed;
    line.precision(9);
    line << name;
    ((line << ' ' << values), ...);
    line << '\n';
    std::FILE* const destination = out ? out : stdout;
    std::fputs(line.str().c_str(), destination);
    std::fflush(destination);
}

} // namespace bench
