/*
 * Shapes rich text into glyphs, breaks them into lines and places them in a box. Update runs the
 * stages in order: shaping needs just the text and its weight, choosing a size leaves the lines
 * and measurements of its last trial behind, and placing turns those into pen positions. Advances
 * and line widths are held in font sizes, so another size needs no new shaping.
 */
#include "engine/text/text_layout.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Kind = TextLayout::Glyph::Kind;

/// A box that was sized to its text must still hold it after rounding.
constexpr float FIT_TOLERANCE = 0.05f;
/// How far beside a link a fingertip may land, in font sizes.
constexpr float LINK_REACH = 0.5f;

Kind KindOf(char firstByte) {
    switch (firstByte) {
    case '\n':
        return Kind::LineBreak;
    case ' ':
    case '\r':
        return Kind::Space;
    case '-':
        return Kind::Hyphen;
    default:
        return Kind::Letter;
    }
}

} // namespace

void TextLayout::Update(const std::string& newMarkup, bool newIsBold, const TextSettings& newSettings) {
    if (newMarkup != markup || newIsBold != isBold) {
        markup = newMarkup;
        isBold = newIsBold;
        Shape();
    } else if (newSettings == settings) {
        return;
    }
    settings = newSettings;
    ChooseSize();
    Place();
}

void TextLayout::Shape() {
    glyphs.clear();
    text = RichText::Parse(markup);
    // One byte replaces one byte, so the begin and length of the spans still hold.
    std::ranges::replace(text.plain, '\t', ' ');
    for (std::size_t index = 0; index < text.spans.size(); ++index) {
        const RichText::Span& span = text.spans[index];
        const std::string_view run = std::string_view(text.plain).substr(span.begin, span.length);
        Font& font = isBold || span.isBold ? BoldFont() : RegularFont();
        font.Shape(run, [&](const Font::ShapedGlyph& shape) {
            glyphs.push_back({&font, shape, KindOf(run[shape.byte]), index});
        });
    }
}

// Walks on until a visible glyph would pass maxWidth, then goes back to the last gap. Without a
// gap the line ends inside the word and is marked splitsWord.
TextLayout::Line TextLayout::LineFrom(std::size_t first, float maxWidth) const {
    std::optional<Line> atLastGap;
    float pen = 0;
    float width = 0;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.kind == Kind::LineBreak) {
            return {i + 1, width};
        }
        if (glyph.IsVisible()) {
            // The test of width lets the first visible glyph stay however narrow the room is, so a
            // line always takes at least one glyph and the loop in TrySize comes to an end.
            if (pen + glyph.shape.advance > maxWidth && width > 0) {
                return atLastGap.value_or(Line{i, width, true});
            }
            width = pen + glyph.shape.advance;
        }
        // A hyphen that opens a word is a minus sign, and stays with its number.
        const bool joinsWords = glyph.kind == Kind::Hyphen && i > first && glyphs[i - 1].IsVisible();
        if (joinsWords || (glyph.kind == Kind::Space && width > 0)) {
            atLastGap = Line{i + 1, width};
        }
        pen += glyph.shape.advance + settings.letterSpacing;
    }
    return {glyphs.size(), width};
}

bool TextLayout::TrySize(float trialSize) {
    const Vec2 room = settings.box.size + FIT_TOLERANCE;
    // Room in font sizes: a box 200 wide allows about 10 at size 20.
    const float maxWidth = settings.wraps ? room.x / trialSize : std::numeric_limits<float>::infinity();
    fontSize = trialSize;
    size = {};
    lines.clear();
    for (std::size_t first = 0; first < glyphs.size(); first = lines.back().end) {
        lines.push_back(LineFrom(first, maxWidth));
        size.x = std::max(size.x, lines.back().width * fontSize);
    }
    if (!lines.empty()) {
        const auto gaps = static_cast<float>(lines.size() - 1);
        // The first line counts in full and each further one by lineSpacing: 3 lines at a spacing
        // of 1.2 are 3.4 line heights tall.
        size.y = RegularFont().LineHeight() * fontSize * (1 + gaps * settings.lineSpacing);
    }
    return size.x <= room.x && size.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
}

void TextLayout::ChooseSize() {
    if (TrySize(settings.fontSize) || settings.minFontSize <= 0 || settings.minFontSize >= settings.fontSize) {
        return;
    }
    // Whole sizes only, so that shrunken labels share their glyphs.
    float smallEnough = settings.minFontSize;
    float tooLarge = settings.fontSize;
    // Bisects between a size taken as fitting and one known not to. From 10 to 20, where 16 is the
    // largest that fits, it tries 15, 18, 17 and 16.
    while (true) {
        const float middle = std::round((smallEnough + tooLarge) / 2);
        const bool isBetween = smallEnough < middle && middle < tooLarge;
        if (!isBetween) {
            break;
        }
        (TrySize(middle) ? smallEnough : tooLarge) = middle;
    }
    // The last trial may have been one that failed, so the lines are broken again for the chosen
    // size. When nothing fits, that is the minimum.
    TrySize(smallEnough);
}

void TextLayout::Place() {
    if (glyphs.empty()) {
        return;
    }
    const Rect& box = settings.box;
    const float top = box.min.y + (box.size.y - size.y) * settings.alignment.y + size.y;
    Vec2 pen(0, top - RegularFont().Ascent() * fontSize);
    std::size_t next = 0;
    for (const Line& line : lines) {
        pen.x = box.min.x + (box.size.x - line.width * fontSize) * settings.alignment.x;
        for (; next < line.end; ++next) {
            glyphs[next].pen = pen;
            pen.x += (glyphs[next].shape.advance + settings.letterSpacing) * fontSize;
        }
        pen.y -= RegularFont().LineHeight() * settings.lineSpacing * fontSize;
    }
}

std::string_view TextLayout::LinkAt(Vec2 point) const {
    std::optional<std::size_t> link;
    // Starting from the reach leaves out glyphs farther away. Glyphs without a link compete too,
    // so a plain letter that is closest clears the link.
    float nearest = LINK_REACH * fontSize;
    for (const Glyph& glyph : glyphs) {
        const float ascent = glyph.font->Ascent();
        const Vec2 min = glyph.pen + Vec2(0, ascent - glyph.font->LineHeight()) * fontSize;
        const Vec2 max = glyph.pen + Vec2(glyph.shape.advance, ascent) * fontSize;
        const float distance = glm::distance(point, glm::clamp(point, min, max));
        if (glyph.IsVisible() && distance < nearest) {
            nearest = distance;
            link = StyleOf(glyph).link;
        }
    }
    return link ? std::string_view(text.links[*link]) : std::string_view();
}

} // namespace engine
