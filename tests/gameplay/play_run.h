#pragma once

#include "drive/answers.h"
#include "drive/sight.h"
#include "drive/solver.h"
#include "gameplay/picture/composition_handler.h"
#include "gameplay/screen/screen_run.h"

namespace LookCloser {

/// Positions in the first level set.
enum LevelNumber { BAKERY, PICNIC, STATION, CAFE, MARKET, THEATRE, VET, LIBRARY, CAMPSITE, HOUSES, BEACH, MUSEUM };

/// The shipped game with a scripted player at it.
class PlayRun : public ScreenRun {
protected:
    /// Until that step's question is open and the blur has cleared.
    void Play(int levelNumber, int step = 0);
    /// Quits as a phone does, by way of the background, and starts again as far as the first question.
    void Restart();

    static engine::Vec2 OnScreen(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }
    static engine::Vec2 NextAnswer() { return drive::AnswersAskedFor().at(0).point; }
    /// A corner of the pictures where nothing is hidden.
    static engine::Vec2 Nowhere() { return OnScreen({-4.9f, 4.3f}); }

    static CompositionHandler& Pictures() { return *engine::Scenes().FindComponent<CompositionHandler>(); }
    static engine::SceneObject& Picture(int index) { return Pictures().GetCompositions().at(index)->Object(); }
    static float ZoomOf(int index) { return Picture(index).LocalScale().x; }
    /// The layers of a picture that are drawn: "Default XRay".
    static std::string LayersOf(int index);
    static std::size_t MarkerCount() { return engine::Scenes().FindComponents<SubStepVisualizer>().size(); }
    /// "level/step/sub-step".
    static std::string Cursor();

    /// The events of play so far, each as "name step/sub-step".
    std::vector<std::string> EventsOfPlay() const;

    drive::Player player;
    drive::Solver solver{player};
};

inline auto IsNear(engine::Vec2 wanted, float distance) {
    return testing::ResultOf([wanted](engine::Vec2 point) { return glm::distance(point, wanted); },
                             testing::Le(distance));
}

} // namespace LookCloser
