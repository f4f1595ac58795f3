#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

#include <span>

namespace engine {

/// Everything but the text itself that decides where glyphs go.
struct TextSettings {
    bool operator==(const TextSettings&) const = default;

    Rect box;
    float fontSize = 0;
    /// When above zero, the text shrinks as far as this to fit the box.
    float minFontSize = 0;
    bool wraps = true;
    /// Where the lines sit in spare room: (0, 0) is bottom left.
    Vec2 alignment;
    /// In font sizes.
    float letterSpacing = 0;
    float lineSpacing = 1;
};

/// Rich text shaped, broken into lines and placed in a box. Each of those is redone only when its inputs change.
class TextLayout {
public:
    struct Glyph {
        enum class Kind { Letter, Hyphen, Space, LineBreak };

        bool IsVisible() const { return kind == Kind::Letter || kind == Kind::Hyphen; }

        Font* font = nullptr;
        Font::ShapedGlyph shape;
        Kind kind = Kind::Letter;
        std::size_t span = 0;
        /// On the baseline, in the box's space.
        Vec2 pen;
    };

    void Update(const std::string& newMarkup, bool newIsBold, const TextSettings& newSettings);

    std::span<const Glyph> Glyphs() const { return glyphs; }
    const RichText::Span& StyleOf(const Glyph& glyph) const { return text.spans[glyph.span]; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    Vec2 Size() const { return size; }
    /// The id of the link at or just beside that point, or empty.
    std::string_view LinkAt(Vec2 point) const;

private:
    /// The glyphs up to `end`, trailing blanks included. The width leaves those out, and is in font sizes.
    struct Line {
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    void Shape();
    Line LineFrom(std::size_t first, float maxWidth) const;
    /// Breaks the lines for that size and tells whether they fit the box with every word whole.
    bool TrySize(float trialSize);
    void ChooseSize();
    void Place();

    std::string markup;
    bool isBold = false;
    TextSettings settings;

    RichText text;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
};

} // namespace engine
