/*
 * Renders small scenes into an offscreen window and compares real pixels, from sorting, masks and
 * blur to the sending of textures and the skipping of frames that need no drawing. Box, Fill and
 * AddMask build a scene, Shoot takes a screenshot and At reads one pixel of it. The camera makes
 * one world unit one pixel, so the numbers in a test are pixel edges. Tests that draw by hand
 * through the window's graphics read the pixels themselves, because a screenshot waits for
 * pictures that are still being sent. The last tests open several windows in a row to check that
 * GL names used again are not mixed up.
 */
#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "platform/gl/graphics.h"
#include "platform/gl/handle.h"
#include "platform/gl/texture.h"
#include "platform/window.h"
#include "support/test_run.h"

#include <filesystem>
#include <optional>
#include <thread>

namespace {

using namespace engine;

constexpr Vec2i SCREEN{270, 480};

/// Bytes of red, green and blue.
using Rgb = glm::ivec3;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb BLUE{0, 0, 255};

/// Draws real pixels. A world unit is a pixel, counted from the bottom left.
class Drawing : public support::TestRun {
protected:
    // Set in the constructor, so that the device has this size before the game is launched and its
    // camera made.
    Drawing() { options.device.screenSize = SCREEN; }

    void OnLaunched() override {
        Make(R"({"position": [135, 240, -10], "components": {"Camera": {"orthographicSize": 240}}})");
        // One white texel, stretched and tinted by each box. It is made again at every launch, and
        // a change to its texture shows in all the boxes that use it.
        solid = MakeSprite({1, 1}, [](Vec2i) { return WHITE; });
    }
    void TearDown() override {
        // Lets the texture go while the engine that TestRun takes down is still there.
        solid.reset();
        TestRun::TearDown();
    }

    /// An opaque sprite of one world unit a texel.
    static AssetRef<Sprite> MakeSprite(Vec2i size, FunctionRef<Rgb(Vec2i)> colorAt) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < size.x * size.y; ++i) {
            // Texels run row by row from the top of the picture: row 0 is the upper edge when
            // drawn.
            const glm::u8vec3 color = colorAt({i % size.x, i / size.x});
            rgba.insert(rgba.end(), {color.r, color.g, color.b, 255});
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = Texture::Create(size);
        sprite->texture->SetPixels({}, size, rgba);
        sprite->size = Vec2(size) * PIXELS_PER_UNIT;
        sprite->pivot = {};
        sprite->isOpaque = true;
        return sprite;
    }

    Ref<SpriteRenderer> Box(Rect rect, Rgb color, const std::string& fields = "") {
        // The fields are pasted into the JSON, so they must be whole "key": value pairs, without a
        // comma at the end. Boxes with the same layer and order are drawn in the order of these
        // calls.
        const auto box = Make<SpriteRenderer>(R"({"components": {"SpriteRenderer": {)" + fields + "}}}");
        box->Object().SetPosition(Vec3(rect.min, 0));
        box->sprite = solid;
        box->size = rect.size;
        box->color = Color::FromBytes(color.r, color.g, color.b);
        return box;
    }
    Ref<SpriteRenderer> Fill(Rgb color, const std::string& fields = "") { return Box({{}, SCREEN}, color, fields); }

    Ref<SceneObject> AddMask(Vec2 centre, const std::string& fields) {
        const Ref<SceneObject> mask = Make(R"({"components": {"SpriteMask": {)" + fields + "}}}");
        mask->SetPosition(Vec3(centre, 0));
        return mask;
    }

    void Shoot() { shot = window.Screenshot(); }
    Rgb At(int x, int y) {
        // The screenshot's rows start at the top and world y at the bottom, so y 0 reads row 479.
        const auto pixel = shot.Row(SCREEN.y - 1 - y).subspan(static_cast<std::size_t>(x) * Bitmap::CHANNELS);
        return {pixel[0], pixel[1], pixel[2]};
    }
    void ExpectPixels(std::initializer_list<std::pair<Vec2i, Rgb>> expected) {
        Shoot();
        for (const auto& [place, color] : expected) {
            const Rgb seen = At(place.x, place.y);
            // A distance in colour space, so a channel may be off by up to 4 through blending and
            // rounding. Tests that need exact colours compare At directly.
            EXPECT_LE(glm::length(Vec3(seen - color)), 4)
                << fmt::format("at {}, {} is {} {} {}", place.x, place.y, seen.r, seen.g, seen.b);
        }
    }

    platform::Window window{platform::Window::Kind::Offscreen, "", SCREEN};
    AssetRef<Sprite> solid;
    Bitmap shot;
};

TEST_F(Drawing, SortsByCameraThenLayerThenOrderThenArrival) {
    Make(R"({"position": [135, 240], "components": {"Camera": {"orthographicSize": 240, "depth": 1, "layers": [3]}}})");
    // The boxes all start at the left edge and differ in width, so each shows only where those
    // above it have ended. This one wins at x 5 despite its back layer, since its camera comes
    // later.
    Box({{0, 0}, {10, 10}}, WHITE, R"("sortingLayer": "Background")")->Object().layer = 3;
    // The layer outranks the order: -9 in "Tool" still lies over 1 in the default layer.
    Box({{0, 0}, {20, 10}}, RED, R"("sortingLayer": "Tool", "sortingOrder": -9)");
    Box({{0, 0}, {30, 10}}, GREEN, R"("sortingOrder": 1)");
    Box({{0, 0}, {50, 10}}, RED);
    Box({{0, 0}, {40, 10}}, BLUE);
    // Half green over red gives 127, 128, 0. It lies past the blue box, which ends at 40, so it
    // blends with the red box that goes on to 50.
    Box({{40, 0}, {5, 10}}, GREEN)->color.a = 0.5f;

    ExpectPixels({{{5, 5}, WHITE},
                  {{15, 5}, RED},
                  {{25, 5}, GREEN},
                  {{35, 5}, BLUE},
                  {{42, 5}, {127, 128, 0}},
                  {{47, 5}, RED},
                  {{55, 5}, BLACK}});
    EXPECT_EQ(Rendering().BatchCount(), 1);
}

TEST_F(Drawing, AClipRoundsItsCornersAtItsOwnScale) {
    Make(R"({"components": {"Canvas": {}}, "children": [
        {"size": [400, 400], "scale": 2, "components": {"Clip": {"cornerRadius": 200}}, "children": [
            {"size": [900, 900], "components": {"Image": {}}}]}]})");
    Step();
    // The radius equals half the size, so the clip is a circle, 100 pixels in radius. The points
    // lie 97, about 96 and about 105 pixels from its centre: the first two are in, the last is
    // out.
    ExpectPixels({{{135 + 97, 240}, WHITE}, {{135 + 68, 240 + 68}, WHITE}, {{135 + 74, 240 + 74}, BLACK}});
}

TEST_F(Drawing, KeepsSpritesUprightAndSlicedMarginsAtTheirSize) {
    const auto box = Box({{10, 10}, {100, 200}}, WHITE);
    box->sprite = MakeSprite({12, 12}, [](Vec2i texel) { return texel.y < 3 ? RED : texel.x < 2 ? BLUE : GREEN; });
    // The margins keep their size while the middle stretches. The box ends at y 210, so three red
    // rows fill 207 to 209 and 206 is green; scaled with the box, they would be 50 pixels high. At
    // the left, blue fills 10 and 11.
    box->sprite->border = Vec4(4, 5, 1, 1) * PIXELS_PER_UNIT;

    ExpectPixels({{{60, 207}, RED}, {{60, 206}, GREEN}, {{11, 100}, BLUE}, {{12, 100}, GREEN}, {{110, 100}, BLACK}});
}

TEST_F(Drawing, ALargePictureComesInOverFramesAndShowsOnlyWhenWhole) {
    Fill(RED);
    // Only the run's first frame waits for all its pictures.
    auto& graphics = static_cast<platform::gl::Graphics&>(window.Graphics());
    Rendering().Draw(graphics);
    // Larger than what one frame sends, and in two halves, so that a picture shown half sent would show it.
    const Ref<SpriteRenderer> picture = Box({{}, SCREEN}, WHITE, R"("sortingOrder": 1)");
    picture->sprite = MakeSprite({1024, 1024}, [](Vec2i texel) { return texel.y < 512 ? GREEN : BLUE; });

    int framesComing = 0;
    // Ten frames are only a limit. The loop ends as soon as nothing is left to send, and until
    // then both halves must go on showing the red behind.
    for (int frame = 0; frame < 10; ++frame) {
        Rendering().Draw(graphics);
        if (Rendering().PicturesComing() == 0) {
            break;
        }
        ++framesComing;
        shot = graphics.ReadPixels(SCREEN);
        EXPECT_EQ(At(135, 400), RED) << "at frame " << frame;
        EXPECT_EQ(At(135, 80), RED) << "at frame " << frame;
    }
    // More than one frame must have passed, or the picture was never half sent and the loop proved
    // nothing.
    EXPECT_GT(framesComing, 1);
    EXPECT_EQ(Rendering().PicturesComing(), 0U);
    shot = graphics.ReadPixels(SCREEN);
    EXPECT_EQ(At(135, 400), GREEN);
    EXPECT_EQ(At(135, 80), BLUE);

    // A screenshot shows the scene as it stands, a new picture and all.
    picture->sprite = MakeSprite({1024, 1024}, [](Vec2i) { return BLUE; });
    ExpectPixels({{{135, 400}, BLUE}});
}

TEST_F(Drawing, APictureStaysInItsOwnFrame) {
    // This mask spans x 20 to 120 and y 20 to 180, and the turned one x 150 to 250 with the same
    // y. Their orders do not meet: 9 shows only in the first, 10 only in the second, and 20 in
    // neither.
    AddMask({70, 100}, R"("size": [100, 160], "cornerRadius": 20, "frontOrder": 9)");
    AddMask({200, 100}, R"("size": [160, 100], "backOrder": 10, "frontOrder": 19)")->SetLocalEulerAngles({0, 0, 90});
    Fill(RED, R"("masking": "Inside", "sortingOrder": 9)");
    Fill(GREEN, R"("masking": "Inside", "sortingOrder": 10)");
    Fill(BLUE, R"("masking": "Inside", "sortingOrder": 20)");

    ExpectPixels({{{19, 100}, BLACK},
                  {{22, 22}, BLACK},
                  {{28, 28}, RED},
                  {{120, 100}, BLACK},
                  {{150, 179}, GREEN},
                  {{149, 100}, BLACK},
                  {{200, 180}, BLACK}});
    // The whole width of the mask is read, because a large opaque shape is drawn as a core and a
    // rim that must join without a gap.
    for (int x = 20; x < 120; ++x) {
        ASSERT_EQ(At(x, 100), RED) << "a seam at " << x;
    }
    // The corner's circle has its centre at (40, 40) and radius 20. This pixel's centre is about
    // 19.8 away, right on the edge, so its red must be partial.
    EXPECT_THAT(At(25, 26).r, testing::AllOf(testing::Gt(40), testing::Lt(215))) << "the corner is not smooth";
}

TEST_F(Drawing, AHiddenLayerShowsOnlyWhereLensAndFrameMeet) {
    // Inverse masks with "Outside" show a picture only where all of them cover it. The range of
    // layers takes in "XRay" but not the default layer, so the red fill is not masked.
    const std::string hidden = R"("isInverse": true, "backLayer": "XRay", "frontLayer": "Infrared", )";
    AddMask({100, 100}, hidden + R"("size": [160, 160])");
    const auto lens = AddMask({170, 100}, hidden + R"("size": [80, 80], "cornerRadius": 40)");
    Fill(RED, R"("masking": "Outside")");
    Fill(GREEN, R"("masking": "Outside", "sortingLayer": "XRay")");

    // The frame ends at x 180 and the lens, a circle of radius 40, begins at 130, so green shows
    // between them. (135, 135) is within the frame but about 49 from the lens's centre.
    ExpectPixels({{{132, 100}, GREEN}, {{179, 100}, GREEN}, {{180, 100}, RED}, {{128, 100}, RED}, {{135, 135}, RED}});
    // A lens shrunk to nothing must hide the layer everywhere, also at its own centre.
    lens->SetLocalScale(0);
    ExpectPixels({{{170, 100}, RED}, {{169, 99}, RED}});
}

TEST_F(Drawing, InsideMeansAnyMaskAndOutsideMeansNone) {
    AddMask({50, 50}, R"("size": [40, 40])");
    AddMask({80, 50}, R"("size": [40, 40])");
    Fill(RED, R"("masking": "Inside")");
    Fill(GREEN, R"("masking": "Outside")");

    // The masks overlap from x 60 to 70. At 65 the point is in both and still counts as inside;
    // (65, 75) is above both and so outside.
    ExpectPixels({{{35, 50}, RED}, {{65, 50}, RED}, {{95, 50}, RED}, {{105, 50}, GREEN}, {{65, 75}, GREEN}});
}

TEST_F(Drawing, CuttingAwayWhatIsHiddenChangesNoPixel) {
    // Fractions of a pixel here and in the boxes below put edges between pixels, where cutting
    // would be most likely to show.
    AddMask({135.3f, 250.6f}, R"("size": [200, 300], "cornerRadius": 14)");
    const auto pattern = MakeSprite({64, 64}, [](Vec2i texel) { return Rgb(texel * 4, 200); });
    const auto addPattern = [&](Rect rect, float degrees, const std::string& fields) {
        const auto box = Box(rect, WHITE, fields);
        box->sprite = pattern;
        box->Object().SetLocalEulerAngles({0, 0, degrees});
    };
    addPattern({{}, SCREEN}, 0, "");
    Box({{-20, 100}, {400, 33}}, RED)->color.a = 0.5f;
    addPattern({{250.4f, 60.7f}, {300, 180}}, 90, R"("masking": "Inside")");
    addPattern({{100, 200}, {150, 150}}, 20, "");

    Shoot();
    const Bitmap cut = shot;
    const std::size_t verticesWhenCut = Batcher().Build(Rendering().Record()).vertices.size();
    // No longer marked opaque, the pattern hides nothing, so the second shot has the same scene
    // without the cutting.
    pattern->isOpaque = false;
    Shoot();
    // Cutting splits shapes into pieces and so needs more vertices. Fewer now proves that the
    // first shot did use it.
    ASSERT_LT(Batcher().Build(Rendering().Record()).vertices.size(), verticesWhenCut) << "nothing was cut";
    EXPECT_TRUE(std::ranges::equal(cut.rgba, shot.rgba, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

TEST_F(Drawing, SmallShapesUnderAMaskShareABatchAndKeepTheirOrderAcrossItsEdge) {
    AddMask({100, 100}, R"("size": [160, 160], "cornerRadius": 20)");
    Fill(RED, R"("masking": "Inside")");
    // Both cross the mask's left edge, and overlap there as well as inside.
    Box({{0, 60}, {60, 40}}, GREEN, R"("masking": "Inside")")->color.a = 0.5f;
    Box({{10, 80}, {60, 40}}, BLUE, R"("masking": "Inside")")->color.a = 0.5f;

    // The large opaque one's core; then its rim and the two small ones whole, which all have the one surface.
    EXPECT_EQ(Batcher().Build(Rendering().Record()).batches.size(), 2);
    Shoot();
    const Rgb overlap = At(40, 90);
    // Red under half green is about (128, 128, 0), and half blue over that gives (64, 64, 128).
    // Drawn in the other order, green and blue would change places.
    EXPECT_LE(glm::length(Vec3(overlap - Rgb(64, 64, 128))), 4) << overlap.r << " " << overlap.g << " " << overlap.b;
    // The mask begins at x 20, so this pixel is in the rim while the one at 40 is well inside;
    // both must blend in the same order.
    EXPECT_EQ(At(21, 90), overlap) << "on the edge";
    EXPECT_EQ(At(19, 90), BLACK);
    EXPECT_EQ(At(21, 110), At(40, 110));
}

TEST_F(Drawing, BlursWhatIsBehindByTheAmountAndNothingElse) {
    Box({{135, 0}, {135, 480}}, WHITE);
    const auto overlay =
        Box({{35, 100}, {200, 200}}, RED, R"("material": {"type": "Material", "shading": "BlurBehind"})");
    // With no alpha the red tint is gone but the blur remains, so the overlay shows only what lies
    // behind it.
    overlay->color.a = 0;
    // Drawn after the overlay, so it must stay sharp inside the overlay's area at any amount.
    Box({{100, 110}, {70, 10}}, GREEN);
    ExpectPixels({{{134, 200}, BLACK}, {{135, 200}, WHITE}});

    int lastGlow = 0;
    for (const float amount : {1.0f, 2.0f, 4.0f, 8.0f}) {
        overlay->material->SetFloat("_BlurAmount", amount);
        // y 301 is just above the overlay, where the edge stays hard, and (40, 200) is too far
        // from the edge to pick up white.
        ExpectPixels({{{134, 301}, BLACK}, {{135, 301}, WHITE}, {{135, 110}, GREEN}, {{40, 200}, BLACK}});
        // The exchange hands over the glow of the smaller amount and stores the new one, so each
        // amount must spread more light than the last.
        EXPECT_GT(At(133, 200).r, std::exchange(lastGlow, At(133, 200).r)) << amount;
        // The two pixels on either side of the edge add up to about full white, so the blur
        // neither shifts the edge nor changes the brightness.
        EXPECT_NEAR(At(134, 200).r + At(135, 200).r, 255, 30) << amount;
    }
    overlay->color.a = 0.5f;
    ExpectPixels({{{40, 200}, {128, 0, 0}}});
}

TEST_F(Drawing, ABlurOfTheBackgroundAloneIsTheBackgroundUntilSomethingIsDrawnBehindIt) {
    constexpr Rgb BACKGROUND{40, 120, 201};
    Scenes().FindComponent<Camera>()->background = Color::FromBytes(BACKGROUND.r, BACKGROUND.g, BACKGROUND.b);
    const auto overlay =
        Box({{35, 100}, {200, 200}}, RED, R"("material": {"type": "Material", "shading": "BlurBehind"})");
    overlay->color.a = 0;
    overlay->material->SetFloat("_BlurAmount", 8);
    Shoot();
    for (int y = 100; y < 300; y += 7) {
        for (int x = 35; x < 235; x += 7) {
            // Compared exactly: averaging one colour with itself must not move it by even one
            // step.
            ASSERT_EQ(At(x, y), BACKGROUND) << x << ", " << y;
        }
    }

    // An order of -1 puts the white half behind an overlay that already exists, so the blur must
    // now take in what is drawn there and not the background alone.
    Box({{135, 0}, {135, 480}}, WHITE, R"("sortingOrder": -1)");
    ExpectPixels({{{40, 200}, BACKGROUND}, {{230, 200}, WHITE}});
    EXPECT_GT(At(130, 200).r, BACKGROUND.r + 20);
    EXPECT_LT(At(140, 200).r, 255 - 20);
}

TEST_F(Drawing, BlursASpritesOwnPictureWithoutItsNeighboursInTheAtlas) {
    const auto box = Box({{0, 0}, {100, 50}}, WHITE, R"("material": {"type": "Material", "shading": "Blur"})");
    box->sprite = MakeSprite({100, 100}, [](Vec2i texel) { return texel.y < 50 ? GREEN : texel.x < 50 ? RED : BLUE; });
    // Only the lower half of the texture, red beside blue, belongs to the sprite. The green above
    // stands for a neighbour in the atlas.
    box->sprite->region = {{0, 0.5f}, {1, 0.5f}};
    ExpectPixels({{{49, 25}, RED}, {{50, 25}, BLUE}});

    box->material->SetFloat("_BlurAmount", 4);
    // On the top row a blur that read past the region would mix in green. (50, 50) lies just above
    // the box and stays black, as the blur does not spread beyond it.
    ExpectPixels({{{5, 49}, RED}, {{95, 49}, BLUE}, {{50, 50}, BLACK}});
    EXPECT_GT(At(47, 25).b, 40);
    box->material->SetFloat("_BlurAmount", 1);
    Shoot();
    EXPECT_LT(At(47, 25).b, 10);
}

TEST_F(Drawing, AveragesAPictureThatIsDrawnSmall) {
    Box({{0, 0}, {16, 16}}, WHITE)->sprite =
        MakeSprite({64, 64}, [](Vec2i texel) { return texel.x % 4 ? BLACK : RED; });
    ExpectPixels({{{8, 8}, {64, 0, 0}}});
}

TEST_F(Drawing, TheWarmUpDrawsEveryKindAndLeavesNoTraceOnTheFrames) {
    AddMask({100, 200}, R"("size": [120, 160], "cornerRadius": 10)");
    const auto pattern = MakeSprite({64, 64}, [](Vec2i texel) { return Rgb(texel * 4, 200); });
    Box({{0, 0}, {16, 16}}, WHITE)->sprite = pattern;
    Box({{20, 150}, {200, 200}}, WHITE, R"("masking": "Inside")")->sprite = pattern;
    Box({{50, 20}, {100, 60}}, GREEN)->color.a = 0.5f;
    Box({{10, 10}, {200, 120}}, RED, R"("material": {"type": "Material", "shading": "BlurBehind"})")->color.a = 0.3f;
    Shoot();
    const Bitmap before = shot;

    auto& graphics = static_cast<platform::gl::Graphics&>(window.Graphics());
    // The screenshot above has drawn already, and no kind may have been warmed by it; otherwise
    // the comparison would have no state from before the warm-up.
    ASSERT_EQ(graphics.KindsWarmed(), 0) << "the first frame waits for no warm-up";
    graphics.WarmUp();
    EXPECT_EQ(graphics.KindsWarmed(), platform::gl::Graphics::WARMED_KINDS.size());
    Shoot();
    // Byte for byte the same, so the warm-up has to put back whatever drawing state it changes.
    EXPECT_EQ(before.rgba, shot.rgba);
}

TEST_F(Drawing, ACoverageTextureDrawsAsTheWhiteOfFourChannelsWouldBeforeAndAfterItIsSent) {
    // Rows of an odd length, which are not whole words.
    constexpr Vec2i SIZE{7, 5};
    std::vector<std::uint8_t> coverage;
    std::vector<std::uint8_t> rgba;
    const auto fill = [&](int size, int offset) {
        coverage.clear();
        rgba.clear();
        for (int i = 0; i < size; ++i) {
            const auto texel = static_cast<std::uint8_t>((i * 37 + offset) % 256);
            coverage.push_back(texel);
            // All four channels get the coverage, which is white already multiplied by its alpha.
            rgba.insert(rgba.end(), Bitmap::CHANNELS, texel);
        }
    };
    const auto oneChannel = std::make_shared<Sprite>(*solid);
    oneChannel->texture = Texture::CreateCoverage(SIZE);
    const auto fourChannels = std::make_shared<Sprite>(*solid);
    fourChannels->texture = Texture::Create(SIZE);
    for (const auto& sprite : {oneChannel, fourChannels}) {
        sprite->size = Vec2(SIZE) * PIXELS_PER_UNIT;
        // The copies take over the opaque mark of the solid sprite, which would be wrong for
        // textures that can be seen through.
        sprite->isOpaque = false;
    }
    fill(SIZE.x * SIZE.y, 0);
    oneChannel->texture->SetPixels({}, SIZE, coverage);
    fourChannels->texture->SetPixels({}, SIZE, rgba);
    Fill(RED);
    Box({{0, 0}, {70, 50}}, GREEN)->sprite = oneChannel;
    Box({{100, 0}, {70, 50}}, GREEN)->sprite = fourChannels;

    const auto expectTheSame = [&] {
        Shoot();
        int differing = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 70; ++x) {
                differing += At(x, y) != At(x + 100, y);
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NE(At(0, 0), At(69, 49)) << "the texture shows no coverage";
    };
    expectTheSame();
    // Six new texels for a block of 3 x 2 in the middle, sent after the texture has been drawn
    // once. It tests the update of a part, again with rows of an odd length.
    fill(3 * 2, 100);
    oneChannel->texture->SetPixels({2, 1}, {3, 2}, coverage);
    fourChannels->texture->SetPixels({2, 1}, {3, 2}, rgba);
    expectTheSame();
}

TEST_F(Drawing, BonesBendOnlyThePartOfASpriteNearThem) {
    const auto skinned = Make<SpriteRenderer>(R"({"position": [20, 100], "scale": 100,
        "components": {"SpriteRenderer": {"size": [2, 0.2]}, "SpriteSkin": {"bones": ["@Root", "@Tip"]}},
        "children": [{"name": "Root", "children": [{"name": "Tip", "position": [1, 0]}]}]})");
    skinned->sprite = solid;
    // At scale 100 the strip covers x 20 to 220 and y 100 to 120, and is straight as long as the
    // bones rest.
    ExpectPixels({{{25, 110}, WHITE}, {{215, 110}, WHITE}, {{215, 125}, BLACK}});

    skinned->Object().Find("Tip")->SetLocalPosition({1, 0.5f, 0});
    // The tip has gone up by 50 pixels. The far end follows it out of y 110, while the end at the
    // root stays where it was.
    ExpectPixels({{{25, 110}, WHITE}, {{215, 110}, BLACK}, {{215, 140}, WHITE}});
}

TEST_F(Drawing, DrawsAFrameOnlyWhenItWouldLookDifferent) {
    // With graphics of its own the game draws during Step, so its count of frames can be checked;
    // the relaunch is needed for the option to take effect.
    options.graphics = &window.Graphics();
    Relaunch();
    const auto box = Box({{0, 0}, {10, 10}}, WHITE, R"("material": {"type": "Material", "shading": "Blur"})");
    const auto unseen = Fill(RED);
    unseen->color.a = 0;
    const auto framesDrawnAfter = [&](FunctionRef<void()> change) {
        const std::size_t before = Rendering().FramesDrawn();
        change();
        // Five steps for each change: a result of 1 means that one frame was drawn and the game
        // then rested.
        Step(5);
        return Rendering().FramesDrawn() - before;
    };

    // The first frame of the new scene is still due here, so even no change at all counts 1.
    EXPECT_EQ(framesDrawnAfter([] {}), 1);
    EXPECT_EQ(framesDrawnAfter([&] { unseen->Object().SetPosition({5, 5, 0}); }), 0);
    EXPECT_EQ(framesDrawnAfter([&] { box->Object().SetPosition({0.5f, 0, 0}); }), 1);
    EXPECT_EQ(framesDrawnAfter([&] { box->material->SetFloat("_BlurAmount", 1); }), 1);
    EXPECT_EQ(framesDrawnAfter([&] { solid->texture->SetPixels({}, {1, 1}, {{0, 0, 255, 255}}); }), 1);
    EXPECT_EQ(framesDrawnAfter([] { Rendering().Invalidate(); }), 1);
    // The blue sent to the shared texel is on the screen, so the frame counted for it did show the
    // new picture.
    ExpectPixels({{{5, 5}, BLUE}});
}

TEST_F(Drawing, WhatMovesBehindAnOpaqueScreenDrawsNoFrame) {
    options.graphics = &window.Graphics();
    Relaunch();
    const auto behind = Box({{0, 0}, {10, 10}}, RED);
    const auto screen = Fill(BLUE, R"("sortingOrder": 1)");
    Step();

    const std::size_t drawn = Rendering().FramesDrawn();
    behind->Object().SetPosition({20, 20, 0});
    Step(3);
    EXPECT_EQ(Rendering().FramesDrawn(), drawn);

    // Not quite the whole screen, it leaves what is behind in sight.
    screen->size = Vec2(SCREEN) - Vec2(1, 0);
    behind->Object().SetPosition({30, 30, 0});
    Step();
    EXPECT_EQ(Rendering().FramesDrawn(), drawn + 1);
    ExpectPixels({{{100, 100}, BLUE}, {{SCREEN.x - 1, 100}, BLACK}});
}

TEST_F(Drawing, APictureFromAFileIsDecodedOnAnotherThreadAndInByTheNextFixedStep) {
    options.contentFolder = dataFolder.Path();
    Quit();
    // The content folder is now an empty one of the test's own, but the launch still reads its
    // settings, so these are linked in.
    std::filesystem::create_directory_symlink(support::ContentFolder() + "/settings", dataFolder.Path() + "/settings");
    Bitmap{{1, 1}, {0, 255, 0, 255}}.WritePng(dataFolder.Path() + "/green.png");
    Launch();
    auto& graphics = static_cast<platform::gl::Graphics&>(window.Graphics());
    // Uses up the first frame, which waits for its pictures; the next one shows how a picture that
    // comes later is treated.
    Rendering().Draw(graphics);
    Assets().Define("picture", R"({"type": "Texture", "variants": [{"file": "green.png"}]})");
    solid->texture = Assets().Load<Texture>("picture");
    Fill(WHITE);

    Rendering().Draw(graphics);
    EXPECT_EQ(Rendering().PicturesComing(), 1U);
    shot = graphics.ReadPixels(SCREEN);
    // The picture is still being decoded, so the box is left out and the empty background shows.
    EXPECT_EQ(At(5, 5), BLACK);
    Step();
    Rendering().Draw(graphics);
    EXPECT_EQ(Rendering().PicturesComing(), 0U);
    shot = graphics.ReadPixels(SCREEN);
    EXPECT_EQ(At(5, 5), GREEN);
}

TEST_F(Drawing, APicturePreloadedOnAnotherThreadIsWholeAtItsFirstFrameAndAveragedWhenSmall) {
    options.contentFolder = dataFolder.Path();
    Quit();
    std::filesystem::create_directory_symlink(support::ContentFolder() + "/settings", dataFolder.Path() + "/settings");
    Bitmap stripes = Bitmap::Blank({64, 64});
    for (std::size_t pixel = 0; pixel < stripes.rgba.size(); pixel += Bitmap::CHANNELS) {
        // The width of 64 divides by 4, so counting pixels through the rows gives upright stripes,
        // one red column in four.
        const bool isRed = pixel / Bitmap::CHANNELS % 4 == 0;
        std::ranges::copy(std::initializer_list<std::uint8_t>{isRed ? std::uint8_t{255} : std::uint8_t{0}, 0, 0, 255},
                          stripes.rgba.begin() + static_cast<std::ptrdiff_t>(pixel));
    }
    stripes.WritePng(dataFolder.Path() + "/stripes.png");
    Launch();
    auto& graphics = static_cast<platform::gl::Graphics&>(window.Graphics());
    ASSERT_TRUE(graphics.MakerElsewhere());
    Rendering().Draw(graphics);
    Assets().Define("picture", R"({"type": "Texture", "variants": [{"file": "stripes.png"}]})");
    const AssetRef<Texture> picture = Assets().Load<Texture>("picture");
    // As a template's assets are, before the template arrives.
    std::thread([&] { picture->Preload(); }).join();

    Fill(WHITE);
    const Ref<SpriteRenderer> small = Box({{0, 0}, {16, 16}}, WHITE);
    small->sprite = MakeSprite({1, 1}, [](Vec2i) { return WHITE; });
    small->sprite->texture = picture;
    Rendering().Draw(graphics);
    EXPECT_EQ(Rendering().PicturesComing(), 0U);
    shot = graphics.ReadPixels(SCREEN);
    // A quarter of the stripes is red, so the average is about 64. The smaller levels must
    // therefore have been made along with the preloaded picture.
    EXPECT_LE(glm::length(Vec3(At(8, 8) - Rgb{64, 0, 0})), 4) << At(8, 8).r;
    EXPECT_EQ(At(100, 100), WHITE);
}

TEST_F(Drawing, TakesTheVariantThatTheScreenNeedsAndReportsABrokenOneOnce) {
    options.contentFolder = dataFolder.Path();
    Quit();
    std::filesystem::create_directory_symlink(support::ContentFolder() + "/settings", dataFolder.Path() + "/settings");
    Bitmap{{1, 1}, {255, 0, 0, 255}}.WritePng(dataFolder.Path() + "/small.png");
    Bitmap{{1, 1}, {0, 255, 0, 255}}.WritePng(dataFolder.Path() + "/large.png");
    Launch();
    Assets().Define("picture", R"({"type": "Texture", "variants": [{"file": "small.png", "screenWidth": 135},
        {"file": "large.png", "screenWidth": 270}, {"file": "missing.png", "screenWidth": 540}]})");
    solid->texture = Assets().Load<Texture>("picture");
    Fill(WHITE);
    // The screen is 270 wide, which matches the second variant exactly, so green shows.
    ExpectPixels({{{5, 5}, GREEN}});

    Device().screenSize *= 2;
    Shoot();
    // The doubled width of 540 asks for the file that does not exist. A second shot tries it
    // again, and still only one report may come.
    Shoot();
    ExpectFault("missing.png");
}

TEST(GlObjects, OneThatOutlivesItsContextLeavesTheNextContextsObjectsAlone) {
    std::optional<platform::gl::TextureHandle> stale;
    {
        const platform::Window first(platform::Window::Kind::Offscreen, "", SCREEN);
        stale.emplace();
        glBindTexture(GL_TEXTURE_2D, *stale);
    }
    const platform::Window second(platform::Window::Kind::Offscreen, "", SCREEN);
    const platform::gl::TextureHandle kept;
    glBindTexture(GL_TEXTURE_2D, kept);
    // The test means something only if the new texture has the old number, since a late delete by
    // number would then hit it.
    ASSERT_EQ(GLuint{kept}, GLuint{*stale}) << "the second context gives out the same name";

    stale.reset();
    EXPECT_TRUE(glIsTexture(kept));
}

} // namespace

/// Opens windows one after another in a run, as tests do.
class WindowAfterWindow : public support::TestRun {
protected:
    /// The GL name of the device's copy of the texture, and the highest of its levels that drawing may use.
    static std::pair<GLint, GLint> Copy(Texture& texture, GraphicsDevice& device) {
        // Binding the copy lets GL itself be asked for its name and levels; the binding stays in
        // place afterwards.
        static_cast<platform::gl::Texture&>(texture.On(device)).Bind();
        std::pair<GLint, GLint> copy;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &copy.first);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &copy.second);
        return copy;
    }
};

TEST_F(WindowAfterWindow, APictureThatGoesAfterItsWindowLeavesTheNextWindowsTexturesAlone) {
    AssetRef<Texture> stale = Texture::Create({2, 2});
    GLint staleName = 0;
    {
        platform::Window first(platform::Window::Kind::Offscreen, "", SCREEN);
        staleName = Copy(*stale, first.Graphics()).first;
    }
    platform::Window second(platform::Window::Kind::Offscreen, "", SCREEN);
    const AssetRef<Texture> kept = Texture::Create({2, 2});
    const auto [keptName, levels] = Copy(*kept, second.Graphics());
    ASSERT_EQ(keptName, staleName) << "the second context gives out the same name";

    stale.reset();
    // The dropped picture may be cleared away only in a later frame, so several are drawn before
    // the new texture is looked at.
    for (int frame = 0; frame < 3; ++frame) {
        Rendering().Draw(second.Graphics());
        Step();
    }
    // If the old picture's end had deleted the texture of that name, its highest level would no
    // longer read as before.
    EXPECT_EQ(Copy(*kept, second.Graphics()).second, levels);
}
