/*
 * Binds the data names of a level to its fields, on top of those of BaseLevel, and translates its
 * closing text.
 */
#include "gameplay/level/level.h"

#include "gameplay/level/level_terms.h"
#include "gameplay/picture/composition_container.h"

namespace LookCloser {

void Level::Describe(engine::Fields<Level>& fields) {
    fields.Base<BaseLevel>();
    fields.Add("compositionContainerGroup", &Level::compositionContainerGroup).Required();
    fields.Add("compositionRef", &Level::compositionRef);
    fields.Add("completeText", &Level::completeText);
    fields.Add("levelSteps", &Level::levelSteps);
}

// A completeText of "Park" is looked up as "Complete/Park"; without a translation the player sees
// "Park".
std::string Level::CompleteText() const {
    return LevelTerms::Translate(LevelTerms::COMPLETE, completeText);
}

} // namespace LookCloser
