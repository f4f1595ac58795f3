/*
 * Splits marked-up text into plain text, the spans that style it and the ids of its links. A
 * one-use parser cuts the markup into pieces, and each piece either changes the current style or
 * is appended to the plain text. A style change is merely noted; the next appended piece opens the
 * span for it.
 */
#include "engine/text/rich_text.h"

namespace engine {
namespace {

/// What follows `prefix` in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view value = tag.substr(prefix.size());
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // Searching from the second character gives every piece at least one character, so the
            // loop ends on any input. "1 < 2" is cut into "1 " and "< 2", both kept as text.
            const std::size_t stop = markup.find_first_of("<>", 1);
            const bool isBracketed = markup.front() == '<' && stop != markup.npos && markup[stop] == '>';
            const std::string_view piece = markup.substr(0, isBracketed ? stop + 1 : stop);
            if (isBracketed && Apply(piece.substr(1, piece.size() - 2))) {
                hasNewStyle = true;
            } else {
                Append(piece);
            }
            markup.remove_prefix(piece.size());
        }
        return std::move(text);
    }

private:
    /// False when it is not one of our tags.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth -= boldDepth > 0 ? 1 : 0;
        } else if (const auto color = Color::FromHex(ValueOf(tag, "color=").value_or(""))) {
            colors.push_back(*color);
        } else if (tag == "/color") {
            if (!colors.empty()) {
                colors.pop_back();
            }
        } else if (const auto id = ValueOf(tag, "link=")) {
            // Taken before the id is added, so it is the new id's position. Links do not stack:
            // the first closing tag ends an outer link too.
            link = text.links.size();
            text.links.emplace_back(*id);
        } else if (tag == "/link") {
            link.reset();
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view piece) {
        // The flag starts out true, so a span exists before back() is used below. Waiting for text
        // also means that tags with nothing between them leave no empty span.
        if (hasNewStyle) {
            const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
            text.spans.push_back({text.plain.size(), 0, boldDepth > 0, color, link});
            hasNewStyle = false;
        }
        text.plain += piece;
        text.spans.back().length += piece.size();
    }

    RichText text;
    std::size_t boldDepth = 0;
    std::vector<Color> colors;
    std::optional<std::size_t> link;
    bool hasNewStyle = true;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

} // namespace engine
