/*
 * Works out where to tap for the answers that the game is waiting for. AnswersAskedFor takes the
 * sub-steps left from the flow, asks the composition handler for their areas, and has Locate turn
 * these into a point on the screen. The points hold for the moment of the call, since they depend
 * on how the pictures and the camera stand then.
 */
#include "drive/answers.h"

#include "engine/scene/scene_manager.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/picture/composition_handler.h"
#include "template/services/game_service.h"

namespace drive {
namespace {

using namespace engine;
using namespace LookCloser;

/// The centre of a bent area may lie outside it, so this looks for the point nearest to it that has room all round.
std::optional<Vec2> FindPointWithin(const Bounds& box, FunctionRef<bool(Vec2)> isInside) {
    constexpr int STEPS = 12;
    const Vec2 centre = box.Center();
    // The grid runs 12 steps to either side of the centre, so it spans the whole box with 25 by 25
    // points. A box 2.4 wide is searched in steps of 0.1.
    const Vec2 step = Vec2(box.Size()) / (2.0f * STEPS);
    const auto hasRoom = [&](Vec2 point) {
        return std::ranges::all_of(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(0)},
                                   [&](Vec2 corner) { return isInside(point + corner * step); });
    };
    std::optional<Vec2> best;
    for (int row = -STEPS; row <= STEPS; ++row) {
        for (int column = -STEPS; column <= STEPS; ++column) {
            const Vec2 point = centre + Vec2(column, row) * step;
            // The distance is compared first, which spares the five tests of hasRoom for points
            // that could not win. Of equally near points, the first one found stays.
            if ((!best || glm::distance(point, centre) < glm::distance(*best, centre)) && hasRoom(point)) {
                best = point;
            }
        }
    }
    return best;
}

/// In view if any of the areas is.
std::optional<Answer> Locate(const HitSubStepAreas& areas) {
    // The first round accepts points that also lie within the picture's frame, and the second
    // drops that demand. So an area in view wins over an earlier one in the list that is out of
    // view.
    for (const bool isInView : {true, false}) {
        for (const HitSubStepArea& area : areas) {
            const Collider& polygon = *area.hintArea->Get<Collider>();
            const Collider& frame = *area.composition->compositionContainer->Get<Collider>();
            const auto isInside = [&](Vec2 point) {
                return polygon.Contains(point) && (!isInView || frame.Contains(point));
            };
            if (const std::optional<Vec2> point = FindPointWithin(polygon.WorldBounds(), isInside)) {
                return Answer{Camera::Main()->WorldToScreen(Vec3(*point, 0)), isInView, area.composition};
            }
        }
    }
    return {};
}

} // namespace

std::vector<Answer> AnswersAskedFor() {
    std::vector<Answer> answers;
    const Ref<FlowManager> flow = Scenes().FindComponent<FlowManager>();
    if (flow && KivoGames::GameSystem::GameService::Instance()->IsGamePlaying()) {
        for (const SubStepRef& subStep : flow->SubStepsLeft()) {
            // A sub-step for which no point is found is left out, so the result may be shorter
            // than the list of sub-steps left.
            if (const auto answer = Locate(Scenes().FindComponent<CompositionHandler>()->GetAreasOf(subStep))) {
                answers.push_back(*answer);
            }
        }
    }
    return answers;
}

} // namespace drive
