/*
 * Checks the reading of markup into styled spans, and the breaking, shrinking and placing of
 * lines. Two helpers turn the results into short strings, so that a case is a pair of input and
 * expected outline. The layout tests reuse one TextLayout, and each Update must replace what the
 * one before it left.
 */
#include "engine/text/text_layout.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using TextLayoutTest = support::TestRun;

/// Each span in brackets, after its styles: * for bold, the red byte of its colour, and its link.
std::string Outline(const RichText& text) {
    std::string outline;
    // Spans give a start and a length within the plain text, and a link is an index into the
    // text's list of links.
    for (const RichText::Span& span : text.spans) {
        outline += fmt::format("{}{}{}[{}]", span.isBold ? "*" : "",
                               span.color ? fmt::format("{:.0f}", span.color->r * 255) : "",
                               span.link ? text.links[*span.link] : "", text.plain.substr(span.begin, span.length));
    }
    return outline;
}

/// The visible characters of an ASCII text without tags, with a bar between lines.
std::string LinesOf(const TextLayout& layout, std::string_view text) {
    std::string lines;
    std::optional<float> baseline;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // The first glyph is compared with itself and so adds no bar. Invisible glyphs are
        // compared too, which is how the empty line in "o\r\n\no" shows up as a second bar.
        lines += baseline.value_or(glyph.pen.y) != glyph.pen.y ? "|" : "";
        lines += glyph.IsVisible() ? text.substr(glyph.shape.byte, 1) : "";
        baseline = glyph.pen.y;
    }
    return lines;
}

TEST(RichTextTest, ReadsItsOwnTagsAndShowsAllOthers) {
    // Closing a tag returns to the style around it, so "d" is still bold after the inner </b>.
    // Unclosed tags last to the end, stray closing tags vanish, and a colour that is not written
    // in hex digits stays visible as text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a<b>b<b>c</b>d</b>e", "[a]*[b]*[c]*[d][e]"},
        {"<color=#100000>a<color=\"#200000\">b</color>c</color>d", "16[a]32[b]16[c][d]"},
        {"<b>a<link=\"x\">b</b>c</link>", "*[a]*x[b]x[c]"},
        {"</b></color></link>a<b>b", "[a]*[b]"},
        {"1 < 2 > <i>0</i><><color=red><b", "[1 < 2 > <i>0</i><><color=red><b]"},
        {"<<b>>", "[<]*[>]"},
    };
    for (const auto& [markup, outline] : cases) {
        EXPECT_EQ(Outline(RichText::Parse(markup)), outline) << markup;
    }
}

TEST_F(TextLayoutTest, BreaksAtGapsAndWithinAWordOnlyAsALastResort) {
    // Five letters fit a line.
    const TextSettings settings{.box = {{}, {130, 500}}, .fontSize = 40};
    // A gap at the end of a line may stick out without pushing a word down. A hyphen allows a
    // break after it within a word, but stays with the word it leads. Seven letters first move to
    // a line of their own and are then split into 5 and 2.
    const std::pair<const char*, const char*> cases[] = {
        {"oo oo oo", "oooo|oo"},  {"ooooo     oo", "ooooo|oo"}, {"ooo-ooo", "ooo-|ooo"},
        {"ooo -ooo", "ooo|-ooo"}, {"o ooooooo", "o|ooooo|oo"},  {"o\r\n\no", "o||o"},
    };
    TextLayout layout;
    for (const auto& [text, lines] : cases) {
        layout.Update(text, false, settings);
        EXPECT_EQ(LinesOf(layout, text), lines);
    }
}

TEST_F(TextLayoutTest, ShrinksNoFurtherThanItMustAndRatherThanSplitAWord) {
    const std::string text = "Datenschutz";
    TextSettings settings{.box = {{}, {200, 500}}, .fontSize = 60, .minFontSize = 20, .alignment = {1, 0}};
    TextLayout layout;
    layout.Update(text, true, settings);
    EXPECT_EQ(LinesOf(layout, text), text);
    EXPECT_LE(layout.Size().x, 200);
    // Width grows in proportion to the font size, so one size larger would no longer fit.
    EXPECT_GT(layout.Size().x * (layout.FontSize() + 1) / layout.FontSize(), 200);
    // Aligned to the right, the text starts where the free space ends.
    EXPECT_NEAR(layout.Glyphs().front().pen.x, 200 - layout.Size().x, 0.01);

    settings.box.size = {1, 1};
    layout.Update(text, true, settings);
    // Nothing fits here, and shrinking stops at the minimum.
    EXPECT_EQ(layout.FontSize(), 20);
}

TEST_F(TextLayoutTest, TakesAnyBytes) {
    const std::string_view pieces[] = {
        "<",        ">", "<b>", "</b>", "<link=", "\"",    "</link>", "<color=#12345678>",
        "</color>", " ", "\n",  "-",    "ü",      "\u0301"};
    TextLayout layout;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int left = Random().Range(0, 30); left > 0; --left) {
            text += pieces[Random().Range(0, static_cast<int>(std::size(pieces)))];
            // Adds no byte or one arbitrary byte, which can make the text invalid UTF-8.
            text.append(Random().Range(0, 2), static_cast<char>(Random().Range(0, 256)));
        }
        layout.Update(text, false,
                      {.box = {{}, {Random().Range(-10.0f, 200.0f), 100}}, .fontSize = 40, .minFontSize = 9});
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            // The byte offset counts from the start of the glyph's span, so it must stay below
            // that span's length.
            ASSERT_LT(glyph.shape.byte, layout.StyleOf(glyph).length);
            ASSERT_TRUE(std::isfinite(glyph.pen.x + glyph.pen.y));
        }
    }
}

TEST_F(TextLayoutTest, TellsWhichCharactersTheFontLacks) {
    EXPECT_EQ(MissingCharacters("¿Größe?\n¡Añadir… 5 €!"), U"");
    // A character that occurs twice is reported once.
    EXPECT_EQ(MissingCharacters("a猫b猫"), U"猫");
}

} // namespace
