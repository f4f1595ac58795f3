#include "content/bake/motion.h"

#include "content/bake/sheet.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <numbers>

namespace baking {

namespace {

/// The degrees that each bone of a chain turns either way, for a part that sways by one.
constexpr std::array BONE_TURNS{0.6, 1.0, 1.4, 1.6};
/// Each bone follows the one before by this fraction of the period, which sends a wave down the chain.
constexpr double BONE_LAG = 0.1;

/// Builds one looping clip.
class Choreography {
public:
    /// Multiples of an irrational number spread evenly over 0..1, however many are taken.
    Choreography(double usualPeriod, std::size_t number)
        : period(usualPeriod * (0.8 + 0.4 * glm::fract(static_cast<double>(number) * std::numbers::sqrt2))),
          phase(glm::fract(static_cast<double>(number + 1) * std::numbers::phi)) {}

    /// Swings smoothly between two values. Its keys reach past both ends of the clip, so the loop has no seam.
    void Swing(const char* property, double from, double to, const std::string& target = "", double lag = 0) {
        Json keys;
        for (int turn = -3; turn <= 3; ++turn) {
            keys.push_back({(glm::fract(phase + lag) + turn / 2.0) * period, turn % 2 == 0 ? from : to});
        }
        tracks.push_back({{"target", target}, {"property", property}, {"keys", keys}});
    }

    void Flash() {
        const double start = 0.3 + phase * (period - 0.6);
        const Json keys{{start, 0}, {start + 0.02, 1}, {start + 0.14, 1}, {start + 0.16, 0}};
        tracks.push_back({{"property", "Alpha"}, {"keys", keys}});
    }

    Json Animator() const {
        const Json clip{{"type", "AnimationClip"}, {"length", period}, {"tracks", tracks}};
        return {{"states", Json::array({{{"name", "Idle"}, {"clip", clip}}})}};
    }

private:
    double period;
    double phase;
    Json tracks;
};

double UsualPeriod(Motion motion) {
    constexpr std::array<double, MOTION_NAMES.size()> SECONDS{3.6, 2.8, 11, 2.6, 4.5, 3};
    return SECONDS[static_cast<std::size_t>(motion)];
}

/// From the origin through the middle of the box to its far side.
Point FarEnd(const Box& ink) {
    const Point direction = glm::length(ink.Center()) > 1 ? glm::normalize(ink.Center()) : Point(0, -1);
    const Point reach = glm::max(ink.min * direction, ink.max * direction);
    return direction * (reach.x + reach.y);
}

/// Large things turn less, so that no tip travels far.
double SwayDegrees(const Box& ink) {
    constexpr double TRAVEL = 9;
    return glm::clamp(glm::degrees(TRAVEL / glm::length(FarEnd(ink))), 1.0, 4.0);
}

void AddBones(Json& object, Choreography& moves, const Box& ink) {
    const Point boneLength = ToWorld(FarEnd(ink), {0, 0}) / static_cast<double>(BONE_TURNS.size());
    Json* parent = &object;
    for (std::size_t i = 0; i < BONE_TURNS.size(); ++i) {
        const std::string name = fmt::format("{}-Bone-{}", object["name"].get<std::string>(), i + 1);
        const double turn = BONE_TURNS[i] * SwayDegrees(ink);
        moves.Swing("Rotation", -turn, turn, name, BONE_LAG * static_cast<double>(i));
        object["components"]["SpriteSkin"]["bones"].push_back("@" + name);
        Json& children = (*parent)["children"];
        children.push_back({{"name", name}, {"position", ToJson(i == 0 ? Point(0) : boneLength)}});
        parent = &children.back();
    }
}

} // namespace

void AddMotion(Json& object, Motion motion, const Box& ink, std::size_t number) {
    const Point home(object["position"][0].get<double>(), object["position"][1].get<double>());
    Choreography moves(UsualPeriod(motion), number);
    switch (motion) {
    case Motion::Sway:
        moves.Swing("Rotation", -SwayDegrees(ink), SwayDegrees(ink));
        break;
    case Motion::Bob:
        moves.Swing("Y", home.y - 0.04, home.y + 0.04);
        break;
    case Motion::Drift:
        moves.Swing("X", home.x - 0.14, home.x + 0.14);
        break;
    case Motion::Pulse:
        moves.Swing("Alpha", 0.6, 1);
        moves.Swing("Scale", 0.95, 1.06);
        break;
    case Motion::Blink:
        object["components"]["SpriteRenderer"]["color"] = "#FFFFFF00";
        moves.Flash();
        break;
    case Motion::Bend:
        AddBones(object, moves, ink);
        break;
    }
    object["components"]["Animator"] = moves.Animator();
}

} // namespace baking
