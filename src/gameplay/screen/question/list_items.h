#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/level/level_sub_step.h"

namespace LookCloser {

/// One thing to find in a list question.
class ListItem : public engine::Component {
public:
    static void Describe(engine::Fields<ListItem>& fields);

    /// Throws when the sub-step is not of the kind that the item shows.
    virtual void Init(const SubStepRef& levelSubStep);
    virtual void SetFound() = 0;

    const SubStepRef& ActiveLevelSubStep() const { return activeLevelSubStep; }

protected:
    engine::Ref<engine::SceneObject> tickTransform;

private:
    SubStepRef activeLevelSubStep;
};

/// A word, struck through once found.
class HiddenWordUI final : public ListItem {
public:
    static void Describe(engine::Fields<HiddenWordUI>& fields);

    void Init(const SubStepRef& levelSubStep) override;
    void SetFound() override;

private:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> text;
    engine::Color foundColor;
    /// It grows from its left end.
    engine::Ref<engine::SceneObject> line;
};

/// A picture, ringed once found.
class HiddenObjectUI final : public ListItem {
public:
    static void Describe(engine::Fields<HiddenObjectUI>& fields);

    void Init(const SubStepRef& levelSubStep) override;
    void SetFound() override;

private:
    engine::Ref<engine::Image> currentBg;
    engine::Ref<engine::Image> frontCircle;
    engine::Ref<engine::Image> hiddenImage;
};

} // namespace LookCloser
