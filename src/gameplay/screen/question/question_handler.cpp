/*
 * Switches the panel between three contents and leaves the movement to the animation handler. The
 * content is chosen and filled before an opening, because the opening needs its height and whether
 * it is the single question. Show opens the panel directly, while Set runs the closing movement
 * first and swaps the content in between. Clicks and finds go to the current content, so one must
 * have been chosen before they arrive.
 */
#include "gameplay/screen/question/question_handler.h"

namespace LookCloser {

using namespace engine;

void QuestionHandler::Describe(Fields<QuestionHandler>& fields) {
    fields.Add("hiddenObjectUI", &QuestionHandler::hiddenObjectUI).Required();
    fields.Add("hiddenTextQuestion", &QuestionHandler::hiddenTextQuestion).Required();
    fields.Add("singleQuestionUI", &QuestionHandler::singleQuestionUI).Required();
    fields.Add("animationHandler", &QuestionHandler::animationHandler).Required();
}

void QuestionHandler::Show(const SubStepList& levelSubSteps, const LevelStep& step, Callback onTweenComplete) {
    SetCurrentHintObject(levelSubSteps, step);
    animationHandler->Show(currentQuestionContent->Height(), ShowsInfo(), std::move(onTweenComplete));
}

void QuestionHandler::Set(const SubStepList& levelSubSteps, const LevelStep& step, Callback onComplete) {
    // The list and the step are captured by value, because the swap waits for the closing movement
    // and the caller's references may be gone by then.
    animationHandler->HalfHide([this, levelSubSteps, step, onComplete = std::move(onComplete)] {
        SetCurrentHintObject(levelSubSteps, step);
        animationHandler->HalfShow(currentQuestionContent->Height(), ShowsInfo(), onComplete);
    });
}

void QuestionHandler::SetCurrentHintObject(const SubStepList& levelSubSteps, const LevelStep& step) {
    // All three go off first, so that only the chosen one is active, whatever was shown before.
    hiddenObjectUI->Object().SetActive(false);
    hiddenTextQuestion->Object().SetActive(false);
    singleQuestionUI->Object().SetActive(false);

    const Ref<QuestionContentBase> content = ContentFor(step.LevelUIType());
    content->Object().SetActive(true);
    content->Set(levelSubSteps, step.LevelQuestion());
    currentQuestionContent = content;
}

Ref<QuestionContentBase> QuestionHandler::ContentFor(LevelUIType type) const {
    switch (type) {
    case LevelUIType::HiddenImages:
        return hiddenObjectUI;
    case LevelUIType::HiddenWords:
        return hiddenTextQuestion;
    case LevelUIType::Single:
        break;
    }
    return singleQuestionUI;
}

void QuestionHandler::OnWrongClick() {
    currentQuestionContent->OnWrongClick();
    animationHandler->HighlightText();
}

void QuestionHandler::OnHintFound(const SubStepRef& levelSubStep) {
    currentQuestionContent->OnLevelSubStepFound(levelSubStep);
}

} // namespace LookCloser
