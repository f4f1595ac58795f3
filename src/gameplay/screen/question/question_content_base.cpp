/*
 * Fills what every question content shares: the header text, and the sub-steps that a derived
 * class can read afterwards.
 */
#include "gameplay/screen/question/question_content_base.h"

namespace LookCloser {

void QuestionContentBase::Describe(engine::Fields<QuestionContentBase>& fields) {
    fields.Add("headerText", &QuestionContentBase::headerText).Required();
    fields.Add("rectTransform", &QuestionContentBase::rectTransform).Required();
}

void QuestionContentBase::Set(const SubStepList& levelSubSteps, const std::string& questionText) {
    activeLevelSubSteps = levelSubSteps;
    headerText->text = questionText;
}

} // namespace LookCloser
