/*
 * Checks how a label measures its text, finds links, draws its glyphs and follows the language.
 * Sizes and links can be asked for at once, without a frame, whereas the drawing tests go through
 * DrawFrame() and then look at the recorded shapes or at the glyph atlas. The atlas belongs to the
 * run, so all labels of a test fill it together, and one of them can push out what another has
 * drawn with.
 */
#include "canvas_run.h"
#include "engine/assets/asset_store.h"
#include "engine/render/renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/language_trigger.h"

namespace {

using namespace engine;
using namespace support;

class LabelTest : public CanvasRun {
protected:
    Ref<Label> MakeLabel(std::string text) {
        const auto label = Make<Label>(R"({"size": [1000, 1000], "components": {"Label": {}}})", canvas);
        label->text = std::move(text);
        return label;
    }

    // The layout comes first, so that the recorded shapes already show whatever the test has just
    // changed.
    void DrawFrame() {
        Step();
        Rendering().Record();
    }

    /// Each shape's surface and triangles.
    static std::vector<std::pair<Surface, std::vector<Vertex>>> DrawingOf(const DrawList& list,
                                                                          std::span<const DrawList::Shape> shapes) {
        // The vertices are copied out because spans cannot be compared by content. The surface
        // goes with them, so equal triangles on different surfaces do not pass as the same
        // drawing.
        std::vector<std::pair<Surface, std::vector<Vertex>>> drawing;
        for (const DrawList::Shape& shape : shapes) {
            const std::span<const Vertex> triangles = list.TrianglesOf(shape);
            drawing.emplace_back(shape.surface, std::vector(triangles.begin(), triangles.end()));
        }
        return drawing;
    }
};

TEST_F(LabelTest, IsMeasuredAtOnceAndFitsTheWidthThatItAsksFor) {
    const auto label = MakeLabel("Find the cat");
    const Vec2 plain = label->TextSize();
    label->letterSpacing = 10;
    // Twelve characters have eleven gaps, and a spacing of 10 widens each of them by 4 units, 44
    // in all. 50 is the height of a single line.
    EXPECT_THAT(label->TextSize(), IsNear(plain.x + 11 * 4, 50));

    // A box of exactly the width that the label asks for must not break its text through rounding;
    // a second line would show as a height above 50.
    label->Object().SetSize(label->PreferredSize(std::numeric_limits<float>::infinity()));
    EXPECT_THAT(label->TextSize(), IsNear(plain.x + 11 * 4, 50));
}

TEST_F(LabelTest, FindsTheLinkUnderAFinger) {
    // A line is 50 units high, doubled here by the scale, so the three lines are centred on y =
    // 100, 0 and -100. The last one ends at -150, and a finger 20 units below it still finds the
    // link, whereas x = 400 is too far beside the word. A link may be given with or without
    // quotes.
    const auto label = MakeLabel("<link=\"https://a/?b=c\">terms</link>\nand\n<b><link=two>privacy</link></b>");
    label->Object().SetLocalScale(2);
    EXPECT_EQ(label->LinkAt(At(0, 100)), "https://a/?b=c");
    EXPECT_EQ(label->LinkAt(At(0, 0)), "");
    EXPECT_EQ(label->LinkAt(At(0, -170)), "two");
    EXPECT_EQ(label->LinkAt(At(400, -100)), "");
}

TEST_F(LabelTest, ScalingInRasterisesLittleAndResizingStaysBounded) {
    const auto label = MakeLabel("abcdefghijklmnopqrstuvwxyz");
    // These are 111 different scales, for which each letter may be rasterised in four sizes at
    // most.
    for (int frame = 0; frame <= 110; ++frame) {
        label->Object().SetLocalScale(static_cast<float>(frame) / 100);
        DrawFrame();
    }
    const GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    EXPECT_LE(atlas.GlyphCount(), 4 * 26);

    label->Object().SetLocalScale(1);
    label->fontSize = 200;
    // The canvas scale is the width / 1080, so each of the 70 widths asks for another glyph size.
    // The page limit shows that old sizes are let go, and the 26 shapes that no letter is lost
    // when it happens.
    for (int width = 500; width < 1200; width += 10) {
        Device().screenSize = {width, width * 2};
        DrawFrame();
        ASSERT_LE(atlas.PageCount(), 4);
        ASSERT_EQ(Rendering().Record().Shapes().size(), 26);
    }
}

// A label keeps its glyphs' pictures from one frame to the next. Whatever changes, it must draw as a label made
// afresh would, and never with a picture of a page that the atlas has let go.
TEST_F(LabelTest, DrawsAfterAnyChangeAsANewLabelWould) {
    const std::vector<std::pair<std::string, std::function<void(Label&)>>> changes{
        {"text", [](Label& label) { label.text = "cab bac"; }},
        {"font size", [](Label& label) { label.fontSize = 53; }},
        {"a third of a pixel to the right",
         [](Label& label) {
             // On this screen two thirds of a unit are a third of a pixel, so the glyphs no longer
             // start where they did within a pixel.
             label.Object().SetLocalPosition({2.0f / 3, 0, 0});
         }},
        {"a shadow",
         [](Label& label) {
             label.shadowColor = {0, 0, 0, 1};
         }},
        {"the atlas starting afresh",
         [this](Label&) {
             const auto filler = MakeLabel("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
             const GlyphAtlas& atlas = PerRun<GlyphAtlas>();
             std::size_t glyphs = 0;
             // Larger and larger letters are drawn until the glyph count falls, the sign that the
             // atlas has emptied itself. The count to beat starts at zero, so the first round is
             // sure to run.
             for (float size = 100; atlas.GlyphCount() >= glyphs; size += 7) {
                 ASSERT_LT(size, 2000) << "the atlas never started afresh";
                 glyphs = atlas.GlyphCount();
                 filler->fontSize = size;
                 DrawFrame();
             }
             // Hidden from here on, as its shapes would spoil the split into two halves below.
             filler->Object().SetActive(false);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const auto kept = MakeLabel("abc abc");
        kept->fontSize = 41;
        // Two frames without a change, so that the label already draws from what it has kept when
        // the change comes.
        DrawFrame();
        DrawFrame();
        make(*kept);
        DrawFrame();

        // The new label takes over each property that a change above may touch. A change to
        // another property needs its own line here, or the two drawings would differ for that
        // reason alone.
        const auto fresh = MakeLabel(kept->text);
        fresh->fontSize = kept->fontSize;
        fresh->shadowColor = kept->shadowColor;
        fresh->Object().SetLocalPosition(kept->Object().LocalPosition());
        DrawFrame();
        const DrawList& list = Rendering().Record();
        const std::span<const DrawList::Shape> shapes = list.Shapes();
        ASSERT_EQ(shapes.size() % 2, 0);
        ASSERT_GT(shapes.size(), 0);
        // The older label is drawn first, so the first half of the shapes is its own and the
        // second half the new label's.
        EXPECT_EQ(DrawingOf(list, shapes.first(shapes.size() / 2)), DrawingOf(list, shapes.last(shapes.size() / 2)));

        kept->Object().Destroy();
        fresh->Object().Destroy();
        // A frame without the two labels, so that the next case starts with only its own.
        DrawFrame();
    }
}

TEST_F(LabelTest, FollowsTheLanguageEvenIfItChangedWhileHidden) {
    Assets().Define("text/test", R"({"Test/Cat": {"English": "Cat", "German": "Katze", "Spanish": "Gato"}})");
    const auto label = Make<Label>(
        R"({"components": {"Label": {}, "LocalizedLabel": {"term": "Test/Cat"}, "LanguageTrigger": {}}})", canvas);
    int changes = 0;
    // Bound after the label is made, so the count starts with the first change of language.
    label->Get<LanguageTrigger>()->onLanguageChanged.Add(label.Get(), [&] { ++changes; });
    EXPECT_EQ(label->text, "Cat");

    Localization().SetCurrentLanguage("German");
    EXPECT_EQ(label->text, "Katze");
    canvas->SetActive(false);
    Localization().SetCurrentLanguage("Spanish");
    // While hidden, the label was not told of Spanish; the one change counted is German.
    EXPECT_EQ(changes, 1);
    // Once shown again, it catches up with the language that it missed and reports the change
    // once.
    canvas->SetActive(true);
    EXPECT_EQ(label->text, "Gato");
    EXPECT_EQ(changes, 2);
}

} // namespace
