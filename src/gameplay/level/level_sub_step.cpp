/*
 * Binds the data names of the things to find to their fields and builds their texts. The image and
 * text classes add one required field each to the hint key that they share.
 */
#include "gameplay/level/level_sub_step.h"

#include "engine/core/type_name.h"
#include "gameplay/level/level_terms.h"

#include <fmt/core.h>

namespace LookCloser {

using namespace engine;

void LevelSubStep::Describe(Fields<LevelSubStep>& fields) {
    fields.Add("hintText", &LevelSubStep::hintText);
}

std::string LevelSubStep::HintText() const {
    return LevelTerms::Translate(LevelTerms::HINT, hintText);
}

// typeid of the dereferenced object gives its actual class, so the derived classes need no version
// of their own.
std::string LevelSubStep::ToString() const {
    return fmt::format("{} ({})", Name(), TypeName(typeid(*this)));
}

void LevelSubStepWithImage::Describe(Fields<LevelSubStepWithImage>& fields) {
    fields.Base<LevelSubStep>();
    fields.Add("image", &LevelSubStepWithImage::image).Required();
}

void LevelSubStepWithText::Describe(Fields<LevelSubStepWithText>& fields) {
    fields.Base<LevelSubStep>();
    fields.Add("text", &LevelSubStepWithText::text).Required();
}

} // namespace LookCloser
