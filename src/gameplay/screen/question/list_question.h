#pragma once

#include "gameplay/screen/question/list_items.h"
#include "gameplay/screen/question/question_content_base.h"

namespace LookCloser {

/// A question with several things to find, each shown by an item that is ticked off.
class ListQuestion : public QuestionContentBase {
public:
    static void Describe(engine::Fields<ListQuestion>& fields);

    void Set(const SubStepList& levelSubSteps, const std::string& questionText) final;
    void OnLevelSubStepFound(const SubStepRef& foundLevelSubStep) final;

private:
    engine::Ref<ListItem> hiddenObjectUITemplate;
    engine::Ref<engine::SceneObject> dotParent;
    std::vector<engine::Ref<ListItem>> items;
};

/// Words to find. Its template is a HiddenWordUI.
class HiddenTextQuestion final : public ListQuestion {};

/// Pictures to find. Its template is a HiddenObjectUI.
class HiddenObjectsUIController final : public ListQuestion {};

} // namespace LookCloser
