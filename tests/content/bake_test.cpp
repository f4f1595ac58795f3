/*
 * Bakes small SVG and score sources and checks what the engine then loads: sprites, atlases,
 * layered pictures, answer areas, and the messages for bad input. The fixture writes the shared
 * sources, and each test bakes them before it looks at the result. Expected positions follow from
 * the drawing: the view is 200 by 100 units, 100 units make one world unit, the world's origin is
 * the middle of the view, and y points up. The drawn point (20, 60) thus lies at (-0.8, -0.1).
 */
#include "content/bakery.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_skin.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The fields that a baked picture gives to the game's components.

struct Area final : Component {
    // The strings are the names used in baked data; the members may be called otherwise, as
    // subStep and scale are.
    static void Describe(Fields<Area>& fields) {
        fields.Add("levelSubStep", &Area::subStep);
        fields.Add("hintVisualScaleMultiplier", &Area::scale);
    }
    std::string subStep;
    float scale = 0;
};

struct Actor final : Component {
    static void Describe(Fields<Actor>& fields) { fields.Add("hintAreas", &Actor::areas); }
    std::vector<Ref<Area>> areas;
};

struct Picture final : Component {
    static void Describe(Fields<Picture>& fields) {
        fields.Add("compositionActors", &Picture::actors);
        fields.Add("spriteDefaultMaterial", &Picture::material);
        fields.Add("zoomPanMultiplier", &Picture::zoomPanMultiplier);
        fields.Add("doubleClickZoomSpeed", &Picture::doubleClickZoomSpeed);
    }
    std::vector<Ref<Actor>> actors;
    std::string material;
    float zoomPanMultiplier = 0;
    float doubleClickZoomSpeed = 0;
};

std::string Svg(const std::string& body, const std::string& attributes = R"(viewBox="0 0 200 100")") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">\n" + body + "</svg>";
}

/// RRGGBBAA at a fraction of the sprite, from its top left.
std::uint32_t ColorAt(const Sprite& sprite, Vec2 fraction, std::size_t variant = 0) {
    Bitmap bitmap = Bitmap::ReadPng(Assets().FilePath(sprite.texture->variants.at(variant).file));
    // The region is in fractions of the texture, hence the product with the bitmap's size. A
    // fraction below 0 or above 1 reads beside the sprite, which is how the padding is checked.
    const Vec2i pixel = (sprite.region.min + sprite.region.size * fraction) * Vec2(bitmap.size);
    const auto rgba = bitmap.Row(pixel.y).subspan(pixel.x * 4, 4);
    return std::uint32_t{rgba[0]} << 24 | rgba[1] << 16 | rgba[2] << 8 | rgba[3];
}

class BakeTest : public Bakery {
protected:
    BakeTest() {
        // Its ids clash with the picture's, and its attributes must count for nothing there.
        Put("art/props/box.svg", Svg(R"svg(<linearGradient id="paint"><stop stop-color="#00F"/></linearGradient>
            <g id="box" data-motion="sway"><rect width="20" height="20" fill="url(#paint)"/></g>)svg"));
        // The cat group moves its content by (150, 10) and doubles it, so the box of 20 covers 150
        // to 190 across and 10 to 50 down. The moving part covers 20 to 30 and 20 to 60. The icon
        // is drawn far outside the view, so it comes out right only if the view does not clip it.
        Put("levels/yard/view.svg", Svg(R"svg(
            <defs>
              <linearGradient id="paint"><stop stop-color="#0F0"/></linearGradient>
              <g data-icon="key"><rect x="-900" width="10" height="2" fill="#FF0"/></g>
            </defs>
            <g data-layer="Default">
              <rect width="200" height="100" fill="url(#paint)"/>
              <g data-figure="cat" transform="translate(150 10) scale(2)">
                <use href="../../art/props/box.svg#box"/>
                <polygon data-answer="pet" data-marker-scale="1.5" points="0,0 20,0 20,20 0,20"/>
                <polygon data-answer="pet" points="0,30 10,30 10,40" transform="rotate(90 0 30)"/>
              </g>
              <g data-motion="bend" data-pivot="0 40" transform="translate(20 20)">
                <rect width="10" height="40" fill="#F00"/>
                <g data-motion="blink"><rect width="10" height="10" fill="#FFF"/></g>
              </g>
            </g>
            <g data-layer="XRay" display="none"><rect width="100" height="100" fill="#FFF"/></g>)svg"));
        Put("art/ui/plain.svg", Svg(R"svg(<rect width="15" height="9" fill="#F00"/>)svg", R"(viewBox="0 0 15 9")"));
        Put("art/ui/veil.svg", Svg(R"svg(<rect x="-20" width="40" height="20" fill="#FFF" fill-opacity="0.4"/>)svg",
                                   R"(viewBox="-20 0 40 20" data-border="1 2 3 4" data-pivot="-10 20")"));
    }

    void OnLaunched() override {
        // Baked templates refer to components by these names, so the types must be known under
        // them before a template is loaded.
        Types().AddAs<Area>("SubStepArea");
        Types().AddAs<Actor>("CompositionActor");
        Types().AddAs<Picture>("Composition");
    }
};

TEST_F(BakeTest, AFolderBecomesAnAtlasOfPremultipliedPaddedSprites) {
    BakeWithoutErrors();
    const auto atlas = Assets().Load<SpriteAtlas>("art/ui");
    const auto plain = atlas->Find("plain");
    const auto veil = Assets().Load<Sprite>("art/ui/veil");

    EXPECT_EQ(plain->size, Vec2(15, 9));
    EXPECT_EQ(plain->texture, veil->texture);
    EXPECT_TRUE(plain->isOpaque && !veil->isOpaque);
    EXPECT_EQ(veil->border, Vec4(1, 2, 3, 4));
    // The pivot is given in drawing units and stored as a fraction from the bottom left: (-10 +
    // 20) / 40 = 0.25 across, and y = 20 is the lower edge, so 0.
    EXPECT_EQ(veil->pivot, Vec2(0.25, 0));
    for (const std::size_t variant : {0, 1}) {
        // The first and last fraction lie outside the sprite, where the padding must repeat the
        // colour of the edge. Otherwise filtering would blend in a foreign colour there.
        for (const float fraction : {-0.1f, 0.5f, 1.1f}) {
            EXPECT_EQ(ColorAt(*plain, Vec2(fraction), variant), 0xFF0000FF);
            // White at an opacity of 0.4, premultiplied: 0.4 * 255 = 102 = 0x66 in the colour
            // channels as well as in alpha.
            EXPECT_EQ(ColorAt(*veil, Vec2(fraction), variant), 0x66666666);
        }
    }
    // A prop gets no sprite of its own; it is baked into the pictures that use it.
    EXPECT_FALSE(Assets().Exists("art/props/box"));
}

TEST_F(BakeTest, APictureIsSplitIntoLayersMovingPartsAndIcons) {
    BakeWithoutErrors();
    const Ref<SceneObject> picture = Instantiate(LoadTemplate("levels/yard/view"));
    const auto sprites = picture->GetAllInChildren<SpriteRenderer>();
    // The still art, the XRay layer, the bending part and the blinking part. The prop's own
    // data-motion would make a fifth if it counted.
    ASSERT_EQ(sprites.size(), 4u);
    const SpriteRenderer &still = *sprites[0], &hidden = *sprites[1], &reed = *sprites[2], &eyelid = *sprites[3];

    // This is (170, 30) in the drawing, the middle of the box. Blue shows that the prop kept its
    // own "paint" gradient, although the picture has a green one with the same id.
    EXPECT_EQ(ColorAt(*still.sprite, {0.85, 0.3}), 0x0000FFFF) << "the shared prop, with no answer area over it";
    // At (25, 50) the red part stands in front, but the still layer must hold the background
    // there, or a hole would open when the part bends.
    EXPECT_EQ(ColorAt(*still.sprite, {0.125, 0.5}), 0x00FF00FF) << "behind the moving part";
    EXPECT_EQ(hidden.sortingLayer.Name(), "XRay");
    EXPECT_EQ(ColorAt(*hidden.sprite, {0.25, 0.5}), 0xFFFFFFFF);
    EXPECT_EQ(ColorAt(*hidden.sprite, {0.75, 0.5}), 0u);

    EXPECT_EQ(ColorAt(*reed.sprite, {0.5, 0.15}), 0xFF0000FF) << "under the eyelid";
    // The object sits at its pivot: (0, 40) moved by (20, 20) is (20, 60) in the drawing.
    EXPECT_LT(glm::distance(reed.Object().Position(), Vec3(-0.8, -0.1, 0)), 1e-4);
    // The tolerance is just over one drawing unit, which is 0.01 in the world, so bounds may be a
    // little wider than the art.
    EXPECT_LT(glm::distance(reed.WorldBounds().Center(), Vec3(-0.75, 0.1, 0)), 0.011);
    EXPECT_LT(glm::distance(eyelid.WorldBounds().Center(), Vec3(-0.75, 0.25, 0)), 0.011);

    int framesShut = 0;
    float greatestTurn = 0;
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        // Counts the frames in which the lid is more opaque than not; 6 to 19 of the 360 pass, so
        // it has to shut, but briefly.
        framesShut += eyelid.color.a > 0.5f;
        greatestTurn = std::max(greatestTurn, reed.Get<SpriteSkin>()->bones.back()->LocalEulerAngles().z);
    }
    EXPECT_THAT(framesShut, testing::AllOf(testing::Gt(5), testing::Lt(20)));
    EXPECT_GT(greatestTurn, 2);

    const auto key = Assets().Load<Sprite>("levels/yard/view#key");
    EXPECT_EQ(ColorAt(*key, {0.05, 0.5}), 0xFFFF00FF);
    // The bar is 10 by 2. In a sprite cut to it this point would be yellow too; that it is empty
    // shows room above the bar.
    EXPECT_EQ(ColorAt(*key, {0.5, 0.3}), 0u);
    EXPECT_NE(key->texture, reed.sprite->texture);
}

TEST_F(BakeTest, AnswerAreasLieWhereTheyWereDrawn) {
    BakeWithoutErrors();
    const auto actors = Instantiate(LoadTemplate("levels/yard/view"))->Get<Picture>()->actors;
    ASSERT_EQ(actors.size(), 1u);
    const auto areas = actors[0]->areas;
    ASSERT_EQ(areas.size(), 2u);

    EXPECT_EQ(areas[0]->Object().name, "Hint-pet");
    EXPECT_EQ(areas[0]->subStep, "levels/yard/yard#pet");
    EXPECT_EQ(areas[0]->scale, 1.5f);
    // The first area spans 0.5 to 0.9 across and 0 to 0.4 up. This point is just inside its
    // corner, and the one at 0.92 below is just outside.
    EXPECT_THAT(CollidersAt({0.88, 0.38}), ElementsAre(actors[0]->Get<Collider>(), areas[0]->Get<Collider>()));
    // Turned by 90 degrees about (0, 30), then doubled and moved, the triangle has its corners at
    // (150, 70), (150, 90) and (130, 90). This point is (145, 85) in the drawing, inside it. The
    // next one, (135, 75), is beyond the slanted side, where just the actor's collider answers.
    EXPECT_THAT(CollidersAt({0.45, -0.35}), ElementsAre(actors[0]->Get<Collider>(), areas[1]->Get<Collider>()));
    EXPECT_THAT(CollidersAt({0.35, -0.25}), ElementsAre(actors[0]->Get<Collider>()));
    EXPECT_THAT(CollidersAt({0.92, 0.38}), IsEmpty());
}

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    BakeWithoutErrors();
    Put("art/ui/plain.svg", Svg(""));
    // One changed picture bakes its whole folder again, since the folder shares an atlas.
    EXPECT_THAT(BakeWithoutErrors(), ElementsAre("art/ui"));
    Put("art/ui/plain.svg", Svg(""));
    // The same text written again is no change.
    EXPECT_THAT(BakeWithoutErrors(), IsEmpty());

    Put("art/props/box.svg", Svg(R"svg(<rect id="box" width="5" height="5"/>)svg"));
    std::filesystem::remove(folders.baked / "settings/engine.json");
    // A picture depends on the props it uses, so the edited box bakes the view again. An output
    // that has gone missing is made anew, though its source is unchanged.
    EXPECT_THAT(BakeWithoutErrors(), ElementsAre("levels/yard/view.svg", "settings/engine.json"));

    std::ofstream(folders.baked / "foreign.json") << "{}";
    std::filesystem::remove(folders.sources / "art/ui/veil.svg");
    std::filesystem::remove(folders.sources / "levels/yard/view.svg");
    BakeWithoutErrors();
    // What came from the two removed sources is gone, while the file that the bakery did not make
    // stays.
    EXPECT_THAT(Assets().ListDocuments(),
                ElementsAre("art/ui", "art/ui/plain", "foreign", "settings/engine", "textures/art/ui"));
}

TEST_F(BakeTest, ABadSourceIsOneErrorWithItsFileAndLineUntilItIsMended) {
    const auto layer = [](const std::string& body) { return Svg("<g data-layer='Default'>" + body + "</g>"); };
    const std::string picture = "levels/bad/bad.svg";
    const std::string score = "audio/bad.score";
    for (const auto& [file, text, problem] : std::initializer_list<std::array<std::string, 3>>{
             {picture, layer("<g>"), "line 2: "},
             {picture, Svg("<g data-layer='Default'/>", ""), "line 1: the root needs a viewBox"},
             {picture, Svg(""), "line 1: there is no group with data-layer"},
             {picture, Svg("<g data-layer='Xray'/>"), "line 2: data-layer is \"Xray\""},
             {picture, layer("<use href='../../art/props/box.svg#lid'/>"), "line 2: there is no \"../../art"},
             {picture, layer("<use href='lost.svg#a'/>"), "line 2: levels/bad/lost.svg: cannot be read"},
             {picture, layer("<g id='a'><use href='#a'/></g>"), "line 2: \"#a\" uses itself"},
             {picture, layer("<polygon data-answer='a' points='1 2 3 4'/>"), "line 2: an answer area must"},
             {picture, layer("<polygon data-answer='a' points='1 2 3 4 5 6' transform='scale('/>"),
              "line 2: \"scale(\""},
             {picture, layer("<g data-motion='bob'/>"), "line 2: it draws nothing"},
             {picture, Svg("<g data-layer='Default'/>", "viewBox='0 0 1e9 9'"), "its art does not fit"},
             {score, "voice bell 1 0\n| C4 H4 |", "line 2: \"H4\" is not a note"},
             {score, "voice bell 1 0\n| C4 | - |\nvoice bass 1 0\n| C2 |", "line 4: the voice above has 1 bars"},
         }) {
        Put(file, text);
        // A failed source must not be remembered as done: the second bake has to report the same
        // single error.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(baking::Bake(folders).errors, ElementsAre(StartsWith(file + ": " + problem)));
        }
        // Left in place, this source would add its error to those of the next case and to the
        // final bake, which must have none.
        std::filesystem::remove(folders.sources / file);
    }
    BakeWithoutErrors();
}

} // namespace
