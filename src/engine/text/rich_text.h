#pragma once

#include "engine/core/color.h"

#include <string>
#include <vector>

namespace engine {

/// A text with its tags taken out: <b>, <color=#RRGGBB> and <link="id">, each closed by its </name>.
/// They may nest and overlap. One left open lasts to the end, and anything else in angle brackets is plain text.
struct RichText {
    /// A stretch of `plain` in one style. Together, in order, the spans cover it.
    struct Span {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool isBold = false;
        std::optional<Color> color;
        /// A position in `links`.
        std::optional<std::size_t> link;
    };

    /// Accepts any bytes.
    static RichText Parse(std::string_view markup);

    std::string plain;
    std::vector<Span> spans;
    std::vector<std::string> links;
};

} // namespace engine
