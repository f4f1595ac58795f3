#pragma once

#include "gameplay/level/level_step.h"
#include "gameplay/screen/question/list_question.h"
#include "gameplay/screen/question/question_animations.h"
#include "gameplay/screen/question/single_question_ui.h"

namespace LookCloser {

/// The panel that asks the current question, in the form that suits its step. Callbacks may be empty.
class QuestionHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<QuestionHandler>& fields);

    /// The first reveal.
    void Show(const SubStepList& levelSubSteps, const LevelStep& step, engine::Callback onTweenComplete);
    /// Closes, changes the content and opens again.
    void Set(const SubStepList& levelSubSteps, const LevelStep& step, engine::Callback onComplete);
    /// Chooses the content and fills it.
    void SetCurrentHintObject(const SubStepList& levelSubSteps, const LevelStep& step);
    /// The tap-to-start text.
    void ShowText() { animationHandler->ShowText(); }
    void OnWrongClick();
    void OnHintFound(const SubStepRef& levelSubStep);

private:
    engine::Ref<QuestionContentBase> ContentFor(LevelUIType type) const;
    bool ShowsInfo() const { return currentQuestionContent.Get() == singleQuestionUI.Get(); }

    engine::Ref<HiddenObjectsUIController> hiddenObjectUI;
    engine::Ref<HiddenTextQuestion> hiddenTextQuestion;
    engine::Ref<SingleQuestionUI> singleQuestionUI;
    engine::Ref<QuestionAnimations> animationHandler;
    engine::Ref<QuestionContentBase> currentQuestionContent;
};

} // namespace LookCloser
