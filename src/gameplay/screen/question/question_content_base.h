/*
 * Gives the question panel one interface to its contents: it fills them through Set, reads their
 * height to size the opening, and passes on wrong clicks and finds, which a content may ignore.
 */
#pragma once

#include "engine/ui/label.h"
#include "gameplay/level/level_sub_step.h"

namespace LookCloser {

/// One way of showing a question in the panel.
class QuestionContentBase : public engine::Component {
public:
    static void Describe(engine::Fields<QuestionContentBase>& fields);

    float Height() const { return rectTransform->SizeDelta().y; }

    virtual void Set(const SubStepList& levelSubSteps, const std::string& questionText);
    virtual void OnWrongClick() {}
    virtual void OnLevelSubStepFound(const SubStepRef& /*foundLevelSubStep*/) {}

protected:
    SubStepList activeLevelSubSteps;

private:
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::SceneObject> rectTransform;
};

} // namespace LookCloser
