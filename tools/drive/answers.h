#pragma once

#include "gameplay/picture/composition_actor.h"

namespace drive {

/// Where a finger would answer one sub-step.
struct Answer {
    /// On the screen, well inside the area.
    engine::Vec2 point;
    /// Otherwise the picture is zoomed so that the point lies outside its frame.
    bool isInView = false;
    engine::Ref<LookCloser::Composition> picture;
};

/// One for each sub-step that is asked for and not yet found; none unless a level is being played.
std::vector<Answer> AnswersAskedFor();

} // namespace drive
