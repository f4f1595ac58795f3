/*
 * Works out what kind of step this is from its list of sub-steps instead of storing it, so the
 * kind cannot disagree with the list.
 */
#include "gameplay/level/level_step.h"

#include "gameplay/level/level_terms.h"

namespace LookCloser {

void LevelStep::Describe(engine::Fields<LevelStep>& fields) {
    fields.Add("levelQuestion", &LevelStep::levelQuestion);
    fields.Add("uncoverLayerType", &LevelStep::uncoverLayerType);
    fields.Add("predefinedLevelSubSteps", &LevelStep::predefinedLevelSubSteps);
}

LevelQuestionType LevelStep::LevelType() const {
    return SubStepCount() > 1 ? LevelQuestionType::Multiple : LevelQuestionType::Single;
}

// One picture is enough: two words and a picture give HiddenImages. The count is checked first, so
// a lone picture is still Single.
LevelUIType LevelStep::LevelUIType() const {
    if (!IsMultiple()) {
        return LevelUIType::Single;
    }
    const bool hasImage = std::ranges::any_of(predefinedLevelSubSteps, [](const SubStepRef& subStep) {
        return dynamic_cast<const LevelSubStepWithImage*>(subStep.get()) != nullptr;
    });
    return hasImage ? LevelUIType::HiddenImages : LevelUIType::HiddenWords;
}

std::string LevelStep::LevelQuestion() const {
    return LevelTerms::Translate(LevelTerms::QUESTION, levelQuestion);
}

} // namespace LookCloser
