/*
 * Draws a label into an offscreen window and judges it by the screenshot's pixels. Ink steps one
 * frame and returns the nonzero bytes of one channel, and AmountOfInk adds them up as a measure of
 * how much is drawn. The tests compare these with the font's own raster, with other scales and
 * with a second label.
 */
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/window.h"
#include "support/test_run.h"

#include <numeric>

namespace {

using namespace engine;

constexpr Vec2i SCREEN{270, 480};

/// White text on black, in real pixels.
class DrawnText : public support::TestRun {
protected:
    DrawnText() { options.device.screenSize = SCREEN; }

    void OnLaunched() override {
        label = Make<Label>(R"({"components": {"Canvas": {}}, "children": [{"position": [3.3, 7.7], "size": [900, 900],
            "components": {"Label": {"text": "R", "fontSize": 240}}}]})");
    }

    /// One channel of the screen's pixels that have any of it, in reading order.
    std::vector<std::uint8_t> Ink(int channel = 0) {
        Step();
        const Bitmap shot = window.Screenshot();
        std::vector<std::uint8_t> ink;
        for (std::size_t i = channel; i < shot.rgba.size(); i += Bitmap::CHANNELS) {
            ink.push_back(shot.rgba[i]);
        }
        // Dropping the blanks removes position and margins, so the result can be compared with a
        // glyph bitmap of another width.
        std::erase(ink, 0);
        return ink;
    }
    float AmountOfInk(int channel = 0) {
        const std::vector<std::uint8_t> ink = Ink(channel);
        return std::accumulate(ink.begin(), ink.end(), 0.0f);
    }

    platform::Window window{platform::Window::Kind::Offscreen, "", SCREEN};
    Ref<Label> label;
};

TEST_F(DrawnText, AtRestItIsTheRasterisersPicturePixelForPixel) {
    std::uint32_t letter = 0;
    RegularFont().Shape("R", [&](const Font::ShapedGlyph& glyph) { letter = glyph.id; });
    for (const float pixelSize : {60.0f, 75.0f, 160.0f}) {
        // Makes the font come out at pixelSize on screen. For 60, the reference is 1080 by 1920,
        // four units to a pixel, so size 240 covers 60 pixels.
        Canvas::Of(label->Object()).referenceSize = Vec2(SCREEN) * label->fontSize / pixelSize;
        std::vector<std::uint8_t> expected = RegularFont().Rasterize(letter, pixelSize, 0).coverage;
        std::erase(expected, 0);
        EXPECT_EQ(Ink(), expected) << pixelSize;
    }
}

TEST_F(DrawnText, ItKeepsItsWeightWhileScaledAndTakesItsTags) {
    const float atRest = AmountOfInk();
    for (const float scale : {0.3f, 0.6f, 0.97f, 1.1f, 2.5f}) {
        label->Object().SetLocalScale(scale);
        // Ink grows with area: at scale 0.3 about 0.09 of it is left, and dividing by that should
        // give 1 within 8 percent.
        EXPECT_NEAR(AmountOfInk() / (scale * scale) / atRest, 1, 0.08) << scale;
    }

    label->Object().SetLocalScale(1);
    label->text = "<color=#00FF00><b>R</b></color>";
    // Pure green leaves no red, and tags drawn as plain white letters would show here.
    EXPECT_EQ(AmountOfInk(0), 0);
    EXPECT_GT(AmountOfInk(1), atRest * 1.2f);
}

TEST_F(DrawnText, LabelsThatAddGlyphsToTheAtlasInOneFrameShareADrawCall) {
    const float alone = AmountOfInk();
    const auto second = Instantiate(Ref(&label->Object()), label->Object().Parent());
    // Moved well away, so that the two letters don't cover each other.
    second->SetLocalPosition({3.3f, -500, 0});
    second->Get<Label>()->text = "W";

    // This also steps the frame whose batches are counted next, so it has to come first.
    EXPECT_GT(AmountOfInk(), alone * 1.5f) << "the second label is not drawn";
    EXPECT_EQ(Rendering().BatchCount(), 1);
}

} // namespace
