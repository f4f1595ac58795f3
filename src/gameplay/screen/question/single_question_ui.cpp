/*
 * Tints the background of a single question to a signal colour and back to the gameplay colour.
 * The flash carries an id, by which a new question or another wrong click ends it before setting
 * its own colours.
 */
#include "gameplay/screen/question/single_question_ui.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

namespace {

constexpr const char* FLASH_TWEEN = "WrongAnimation";

} // namespace

void SingleQuestionUI::Describe(Fields<SingleQuestionUI>& fields) {
    fields.Base<QuestionContentBase>();
    fields.Add("wrongColor", &SingleQuestionUI::wrongColor);
    fields.Add("correctColor", &SingleQuestionUI::correctColor);
    fields.Add("gameplayColor", &SingleQuestionUI::gameplayColor);
    fields.Add("backgroundImage", &SingleQuestionUI::backgroundImage).Required();
}

void SingleQuestionUI::Set(const SubStepList& levelSubSteps, const std::string& questionText) {
    QuestionContentBase::Set(levelSubSteps, questionText);
    // The flash must end before the colour is set, or it would go on tinting the background of the
    // new question.
    KillTweens(FLASH_TWEEN, Finish::Yes);
    backgroundImage->color = gameplayColor;
}

void SingleQuestionUI::OnWrongClick() {
    KillTweens(FLASH_TWEEN, Finish::Yes);
    Flash(wrongColor, 0.5f);
}

void SingleQuestionUI::OnLevelSubStepFound(const SubStepRef& /*foundLevelSubStep*/) {
    // A wrong flash that is still running goes on beneath this one.
    KillTweens(&Object(), Finish::Yes);
    Flash(correctColor, 1);
}

void SingleQuestionUI::Flash(Color color, float secondsEachWay) {
    // The two tints run one after the other, so a wrong click takes 0.5 + 0.5 = 1 second and a
    // find 1 + 1 = 2 seconds.
    Sequence(this)
        .Append(Tint(backgroundImage, color, secondsEachWay).Eased(Ease::InOutSine))
        .Append(Tint(backgroundImage, gameplayColor, secondsEachWay).Eased(Ease::InOutSine))
        .Id(FLASH_TWEEN);
}

} // namespace LookCloser
