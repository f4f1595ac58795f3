/*
 * Checks the arithmetic behind colours, numbers, angles, vectors and easing against values worked
 * out beforehand. None of these tests needs a running engine, so they use plain TEST without a
 * fixture. Computed fractions are compared through Near and Channels, while results that floats
 * can hold exactly are compared with equality. Many rows sit on a boundary, such as a reversed
 * range, a full turn or a parameter beyond 1, because the helpers differ from one another there.
 */
#include "support/test_run.h"
#include "template/extensions/ease_function_helper.h"
#include "template/extensions/graphic_extensions.h"
#include "template/extensions/number_extensions.h"
#include "template/extensions/vector_extensions.h"

#include <cmath>

namespace KivoGames {
namespace {

using namespace engine;
using testing::FieldsAre;
using testing::FloatNear;

// The expected values in the tables are rounded decimals, so exact equality would fail.
auto Near(float value) {
    return FloatNear(value, 1e-4f);
}

// Matches by field order and not by field name, so it serves both Color and ColorHSV.
auto Channels(float first, float second, float third, float alpha) {
    return FieldsAre(Near(first), Near(second), Near(third), Near(alpha));
}

TEST(Colors, ConvertToHsvAndBackInEverySixthOfTheCircle) {
    // Hue is a fraction of the circle, and each saturated row lies in the middle of another sixth:
    // 1/12, 3/12 and so on to 11/12. Grey and black have no hue and get 0 for it.
    const std::pair<Color, Vec3> cases[] = {
        {{1, 0.5f, 0}, {1 / 12.0f, 1, 1}},        {{0.25f, 0.5f, 0}, {3 / 12.0f, 1, 0.5f}},
        {{0.5f, 1, 0.75f}, {5 / 12.0f, 0.5f, 1}}, {{0, 0.5f, 1}, {7 / 12.0f, 1, 1}},
        {{0.5f, 0, 1}, {9 / 12.0f, 1, 1}},        {{1, 0, 0.5f}, {11 / 12.0f, 1, 1}},
        {{0.4f, 0.4f, 0.4f}, {0, 0, 0.4f}},       {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [color, hsv] : cases) {
        EXPECT_THAT(ColorHSV(color), Channels(hsv.x, hsv.y, hsv.z, 1));
        // The way back also has to carry the alpha through, so it differs from the opaque one
        // above.
        EXPECT_THAT(Color(ColorHSV(hsv.x, hsv.y, hsv.z, 0.5f)), Channels(color.r, color.g, color.b, 0.5f));
    }
}

TEST(Colors, OnlyTheComponentConstructorsClamp) {
    // Integer components run from 0 to 255: 300 is held at 1, -4 at 0, and 51 / 255 is 0.2.
    EXPECT_THAT(ColorHSV(300, -4, 51), Channels(1, 0, 0.2f, 1));
    EXPECT_EQ(ColorHSV(Color{1, 0, 0, 1.5f}).a, 1.5f);
    // Replacing the hue takes 2 as given, and saturation, value and alpha stay.
    EXPECT_THAT(ColorExtensions::H(Color{1, 0, 0, 0.5f}, 2), Channels(2, 1, 1, 0.5f));
}

TEST(Colors, HueTakesTheShorterWayAndTheResultIsOpaque) {
    const auto between = [](float from, float to, float t) {
        return ColorHSV::Lerp(ColorHSV(from, 0.f, 1.f, 0.5f), ColorHSV(to, 1.f, 0.f, 0.5f), t);
    };
    // From 0.9 to 0.1 the short way crosses the end of the circle and is 0.2 long, so halfway is
    // 1, which wraps to 0. Both inputs have alpha 0.5, yet the result has 1.
    EXPECT_THAT(between(0.9f, 0.1f, 0.5f), Channels(0, 0.5f, 0.5f, 1));
    // Backwards across zero: 0.1 - 0.75 * 0.2 = -0.05, which wraps to 0.95.
    EXPECT_THAT(between(0.1f, 0.9f, 0.75f), Channels(0.95f, 0.75f, 0.25f, 1));
    // At exactly half a circle both ways are equally long, and the hue moves through 0.5 without
    // wrapping.
    EXPECT_THAT(between(0.25f, 0.75f, 0.5f), Channels(0.5f, 0.5f, 0.5f, 1));
    EXPECT_THAT(between(0.2f, 0.4f, 3), Channels(0.4f, 1, 0, 1));
}

TEST(Colors, CodesAndTintsKeepWhatTheyDoNotName) {
    EXPECT_EQ(IntegerExtensions::ToColor(0xEAFAE7FF), Color::FromBytes(234, 250, 231));
    // The bits of a signed number are used as they are: -256 is 0xFFFFFF00, white with alpha 0.
    EXPECT_EQ(IntegerExtensions::ToColor(-256), Color::FromBytes(255, 255, 255, 0));

    struct {
        Color color{1, 0, 0, 0.5f};
    } target;
    GraphicExtensions::SetColorV(target, 0.5f);
    // Runs on the result of the line before. Value 0.5 gives (0.5, 0, 0), and saturation 0.5 then
    // lifts the other two channels to 0.25. Hue and alpha are kept.
    SpriteExtensions::SetColorS(target, 0.5f);
    EXPECT_THAT(target.color, Channels(0.5f, 0.25f, 0.25f, 0.5f));
}

TEST(Numbers, BoundsAndPowers) {
    // The float version accepts its bounds in either order; the integer version finds nothing
    // between reversed bounds. Bounds are excluded unless the last argument asks for them.
    EXPECT_TRUE(FloatExtensions::Between(5, 10, 1));
    EXPECT_FALSE(IntegerExtensions::Between(5, 10, 1));
    EXPECT_FALSE(IntegerExtensions::Between(1, 1, 10));
    EXPECT_TRUE(IntegerExtensions::Between(1, 1, 10, true));
    EXPECT_EQ(DoubleExtensions::Clamp(3, 5, 1), 5);
    EXPECT_EQ(FloatExtensions::Lerp(1.5f, 10, 20), 20);
    // A negative exponent gives 1, as an exponent of zero does, and not a fraction.
    EXPECT_EQ(DoubleExtensions::Pow(2, -3), 1);
    EXPECT_EQ(FloatExtensions::Pow(2, 0), 1);
    EXPECT_EQ(IntegerExtensions::Pow(2, 0), 1);
    EXPECT_EQ(IntegerExtensions::Pow(-3, 3), -27);
    // Overflow wraps around to the smallest int.
    EXPECT_EQ(IntegerExtensions::Pow(2, 31), std::numeric_limits<int>::min());
}

TEST(Angles, WrapWithBothEndsIncluded) {
    struct Case {
        float angle, within180, within360;
    };
    // Both ends of each range can come out: 540 gives 180 and -540 gives -180, and a positive full
    // turn stays 360 while -360 gives 0. At 1e10 neighbouring floats are 1024 apart, so
    // subtracting 360 again and again would change nothing; a remainder gives 280.
    for (const auto [angle, within180, within360] : {Case{540, 180, 180},
                                                     {-540, -180, 180},
                                                     {-90, -90, 270},
                                                     {360, 0, 360},
                                                     {720, 0, 360},
                                                     {-360, 0, 0},
                                                     {0, 0, 0},
                                                     {190, -170, 190},
                                                     {1e10f, -80, 280}}) {
        EXPECT_EQ(FloatExtensions::ToAngle180(angle), within180) << angle;
        EXPECT_EQ(FloatExtensions::ToAngle360(angle), within360) << angle;
    }
    // From 350 to 10 the shorter way is 20 degrees upwards, across the full turn, and that
    // direction counts as clockwise.
    EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
    EXPECT_FALSE(FloatExtensions::IsClockwise(10, 350));
}

TEST(Angles, ThatAreNotFiniteStillGetAnAnswer) {
    for (const float angle : {INFINITY, -INFINITY, NAN}) {
        // What matters is that the call returns: an infinite angle has no remainder, and a NaN
        // result makes the comparison below false.
        EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle180(angle)));
        EXPECT_TRUE(std::isnan(FloatExtensions::ToAngle360(angle)));
        EXPECT_FALSE(FloatExtensions::IsClockwise(0, angle));
    }
}

TEST(Vectors, Directions) {
    // The lower right comes out negative, with (1, -1) at -45, while straight down and the lower
    // left run up to 270. The zero vector gives 180.
    const std::pair<Vec2, float> cases[] = {{{1, 0}, 0},    {{0, 1}, 90},    {{-1, 0}, 180}, {{0, -1}, 270},
                                            {{1, -1}, -45}, {{-2, -2}, 225}, {{0, 0}, 180}};
    for (const auto& [vector, degrees] : cases) {
        EXPECT_THAT(Vector2Extensions::ToAngle(vector), Near(degrees));
    }
    EXPECT_LT(glm::distance(Vector2Extensions::Rotate({2, 1}, 90), Vec2(-1, 2)), 1e-5f);
    // This angle runs to -180 on the lower side, so the direction (-1, -1) is -135 here and 225 in
    // ToAngle.
    EXPECT_THAT(Vector3Extensions::AngleTo({1, 1, 0}, {0, 0, 0}), Near(-135));
    EXPECT_THAT(Vector3Extensions::AngleTo({0, 0, 0}, {0, 0, -1}), Near(90));
}

TEST(Vectors, RoundingAndLines) {
    using namespace Vector3Extensions;
    // With the flag, halves round to the even number; without it, numbers are floored, so -2.5
    // becomes -3.
    EXPECT_EQ(ToInt({2.5f, -2.5f, 1.5f}, true), glm::ivec3(2, -2, 2));
    EXPECT_EQ(ToInt({2.5f, -2.5f, 1.5f}), glm::ivec3(2, -3, 1));
    // The points are exactly 5 apart, and the limit itself no longer counts as close.
    EXPECT_FALSE(Approximately({0, 0, 0}, {3, 4, 0}, 5));
    // The point is 3 away from the line, but a bare direction is used at its own length of 2,
    // which gives 6. Pass a unit vector, or a Ray as below, to get the plain distance.
    EXPECT_EQ(DistanceToLine({5, 4, 0}, {0, 1, 0}, {2, 0, 0}), 6);
    EXPECT_EQ(DistanceToLine({5, 4, 0}, Ray({0, 1, 0}, {2, 0, 0})), 3);
    EXPECT_EQ(NearestPointOnLine({5, 4, 0}, {0, 1, 0}, {2, 0, 0}), Vec3(5, 1, 0));
}

TEST(EaseFunctions, FollowTheirEquations) {
    using namespace Utilities::EaseFunctionHelper;
    struct Case {
        Easing ease;
        float atQuarter, atThreeQuarters;
    };
    // One point in each half, because the InOut curves use a different formula on either side of
    // the middle. Back and Elastic leave the range from 0 to 1 on purpose.
    for (const auto& [ease, atQuarter, atThreeQuarters] : {Case{EaseInQuad, 0.0625f, 0.5625f},
                                                           {EaseOutCubic, 0.578125f, 0.984375f},
                                                           {EaseInOutQuart, 0.03125f, 0.96875f},
                                                           {EaseInQuint, 0.000977f, 0.237305f},
                                                           {EaseOutSine, 0.382683f, 0.92388f},
                                                           {EaseInOutExpo, 0.015625f, 0.984375f},
                                                           {EaseOutCirc, 0.661438f, 0.968246f},
                                                           {EaseInBounce, 0.027344f, 0.527344f},
                                                           {EaseInOutBack, -0.099682f, 1.099682f},
                                                           {EaseOutElastic, 0.911612f, 1.005524f},
                                                           {EaseInOutElastic, -0.007813f, 1.007813f}}) {
        SCOPED_TRACE(NameOf(ease.ease));
        EXPECT_THAT(ease(0.25f), Near(atQuarter));
        // Runs from 3 down to 1, so the curve's share of the distance of 2 is subtracted.
        EXPECT_THAT(ease(3, 1, 0.75f), Near(3 - 2 * atThreeQuarters));
    }
    EXPECT_EQ(Linear(2, 4, 1.5f), 4);
    EXPECT_EQ(Slerp(350, 10, 0.5f), 360);
    EXPECT_EQ(Slerp(10, 350, 0.75f), -5);
    EXPECT_THAT(Spring(0.5f), Near(1.05102f));
    EXPECT_EQ(Spring(2, 4, 7), 4);
    // The amplitude 2 decays by 2 to the power of -0.75, which gives 1.18921 at the top of the
    // swing.
    EXPECT_THAT(Punch(2, 0.075f), Near(1.18921f));
    EXPECT_EQ(Punch(1, 0), 0);
    EXPECT_EQ(Punch(1, 1), 0);
}

} // namespace
} // namespace KivoGames
