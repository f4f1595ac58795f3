/*
 * Builds one item per sub-step from a template and passes a found sub-step to the item that holds
 * it. Set can be called again, as it first removes the items of the previous question.
 */
#include "gameplay/screen/question/list_question.h"

#include "engine/scene/templates.h"

namespace LookCloser {

using namespace engine;

void ListQuestion::Describe(Fields<ListQuestion>& fields) {
    fields.Base<QuestionContentBase>();
    fields.Add("hiddenObjectUITemplate", &ListQuestion::hiddenObjectUITemplate).Required();
    fields.Add("dotParent", &ListQuestion::dotParent).Required();
}

void ListQuestion::Set(const SubStepList& levelSubSteps, const std::string& questionText) {
    QuestionContentBase::Set(levelSubSteps, questionText);
    // Destroying comes before the clear, since the list holds the references needed to reach the
    // objects.
    for (const auto& item : items) {
        item->Object().DestroyNow();
    }
    items.clear();
    for (const auto& subStep : activeLevelSubSteps) {
        items.emplace_back(Instantiate(hiddenObjectUITemplate, dotParent))->Init(subStep);
    }
}

void ListQuestion::OnLevelSubStepFound(const SubStepRef& foundLevelSubStep) {
    const auto item = std::ranges::find(items, foundLevelSubStep, &ListItem::ActiveLevelSubStep);
    // A sub-step without an item here is ignored.
    if (item != items.end()) {
        (*item)->SetFound();
    }
}

} // namespace LookCloser
