#pragma once

#include "engine/core/function_ref.h"

#include <string>
#include <vector>

namespace checking {

/// What is wrong with the content: one line a fault, beginning with the path of its document.
class Findings {
public:
    void Add(std::string_view document, std::string_view problem);
    /// Whatever `check` throws is a fault of that document.
    void Try(std::string_view document, engine::FunctionRef<void()> check);

    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

} // namespace checking
