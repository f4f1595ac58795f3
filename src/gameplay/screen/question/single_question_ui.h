#pragma once

#include "engine/ui/image.h"
#include "gameplay/screen/question/question_content_base.h"

namespace LookCloser {

/// A question with one answer. Its background flashes to tell right from wrong.
class SingleQuestionUI final : public QuestionContentBase {
public:
    static void Describe(engine::Fields<SingleQuestionUI>& fields);

    void Set(const SubStepList& levelSubSteps, const std::string& questionText) override;
    void OnWrongClick() override;
    void OnLevelSubStepFound(const SubStepRef& foundLevelSubStep) override;

private:
    void Flash(engine::Color color, float secondsEachWay);

    engine::Color wrongColor;
    engine::Color correctColor;
    engine::Color gameplayColor;
    engine::Ref<engine::Image> backgroundImage;
};

} // namespace LookCloser
