#pragma once

#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Rich UTF-8 text: <b>bold</b>, <color=#RRGGBB>colour</color>, <link="id">link</link>. Other tags show as they are.
class Label final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    static void Describe(Fields<Label>& fields);

    /// The size of the text as it is now laid out, in the object's own units.
    Vec2 TextSize() const;
    /// The id of the link at that point, or empty.
    std::string LinkAt(Vec2 screenPoint) const;

    void Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) override;
    Vec2 PreferredSize(float width) const override;

    std::string text;
    float fontSize = 40;
    /// When above zero, the text shrinks as far as this to fit the rectangle.
    float minFontSize = 0;
    bool isBold = false;
    bool wraps = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// In hundredths of the font size.
    float letterSpacing = 0;
    float lineSpacing = 1;
    /// A copy of the text behind it; none while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -3};

private:
    TextSettings SettingsFor(const Rect& box) const;
    const TextLayout& Shown() const;

    mutable TextLayout shown;
    /// Apart from the shown one, so that asking for a size every frame redoes neither.
    mutable TextLayout preferred;
    /// The shown glyphs' pictures as last drawn: the text's, then its shadow's.
    std::vector<GlyphAtlas::Remembered> pictures;
};

constexpr auto EnumNames(Label::Align) {
    return Names("Left", "Center", "Right");
}
constexpr auto EnumNames(Label::VerticalAlign) {
    return Names("Top", "Middle", "Bottom");
}

/// Keeps the label on its object showing a term in the current language.
class LocalizedLabel final : public Component {
public:
    static void Describe(Fields<LocalizedLabel>& fields);

    /// Call it after changing the term.
    void Refresh();

    LocalizedString term;

private:
    /// Early, so that whoever measures the label finds the text in it.
    int CreationOrder() const override { return -1; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
