/*
 * Lays out a label's text, measures it and paints it. Both layouts are brought up to date on
 * demand: a question first hands the current fields to the layout, so changing a field needs no
 * notice. One layout fits the object's rectangle and serves drawing, measuring and links, while
 * the other answers for a width that is only proposed. The localized companion writes its term
 * into the label's text when enabled and at each language change until it is disabled.
 */
#include "engine/ui/label.h"

#include "engine/text/text_painter.h"
#include "engine/ui/canvas.h"

namespace engine {

void Label::Describe(Fields<Label>& fields) {
    fields.Base<Graphic>();
    fields.Add("text", &Label::text);
    fields.Add("fontSize", &Label::fontSize);
    fields.Add("minFontSize", &Label::minFontSize);
    fields.Add("isBold", &Label::isBold);
    fields.Add("wraps", &Label::wraps);
    fields.Add("align", &Label::align);
    fields.Add("verticalAlign", &Label::verticalAlign);
    fields.Add("letterSpacing", &Label::letterSpacing);
    fields.Add("lineSpacing", &Label::lineSpacing);
    fields.Add("shadowColor", &Label::shadowColor);
    fields.Add("shadowOffset", &Label::shadowOffset);
}

TextSettings Label::SettingsFor(const Rect& box) const {
    // The order of the enums matters here: Left, Center, Right become 0, 0.5, 1, and Top, Middle,
    // Bottom become 1, 0.5, 0, as y grows upwards.
    const Vec2 alignment(static_cast<float>(align) / 2, 1 - static_cast<float>(verticalAlign) / 2);
    return {box, fontSize, minFontSize, wraps, alignment, letterSpacing / 100, lineSpacing};
}

const TextLayout& Label::Shown() const {
    shown.Update(text, isBold, SettingsFor(Object().LocalRect()));
    return shown;
}

Vec2 Label::TextSize() const {
    return Shown().Size();
}

Vec2 Label::PreferredSize(float width) const {
    // Roomy enough for any text, yet finite, so that positions in it remain numbers.
    constexpr float UNBOUNDED = 1e6f;
    // SizeFromContent asks with an infinite width when it fits the width, and the minimum makes
    // that 1e6.
    preferred.Update(text, isBold, SettingsFor({{}, {std::min(width, UNBOUNDED), UNBOUNDED}}));
    return preferred.Size();
}

std::string Label::LinkAt(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const std::optional<Vec2> point = canvas ? canvas->ScreenToLocal(Object(), screenPoint) : std::nullopt;
    return std::string(point ? Shown().LinkAt(*point) : "");
}

void Label::Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) {
    const TextLayout& layout = Shown();
    const TextPainter painter(layout, toScreen, Canvas::Of(Object()).ScaleFactor());
    const std::size_t count = layout.Glyphs().size();
    pictures.resize(2 * count);
    const std::span<GlyphAtlas::Remembered> remembered(pictures);
    if (shadowColor.a > 0) {
        // Drawn first, so that the text covers it. It fades with the label: an alpha of 0.5 under
        // a tint of 0.5 gives 0.25.
        painter.DrawShadow(list, paint, shadowColor.WithAlpha(shadowColor.a * tint.a), shadowOffset,
                           remembered.subspan(count));
    }
    painter.Draw(list, paint, tint, remembered.first(count));
}

void LocalizedLabel::Describe(Fields<LocalizedLabel>& fields) {
    fields.Add("term", &LocalizedLabel::term);
}

void LocalizedLabel::OnEnable() {
    Localization().OnLanguageChanged.Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::OnDisable() {
    Localization().OnLanguageChanged.RemoveAll(this);
}

void LocalizedLabel::Refresh() {
    // Without a term, the label keeps the text it has.
    if (!term.term.empty()) {
        Get<Label>()->text = term.Text();
    }
}

} // namespace engine
