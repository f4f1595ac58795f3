#pragma once

#include "engine/render/sprite.h"
#include "engine/text/localization.h"
#include "gameplay/level/equal_by_name.h"

namespace LookCloser {

/// One thing to find. The answer areas of the pictures point at it.
class LevelSubStep : public engine::Asset, public EqualByName<LevelSubStep> {
public:
    static void Describe(engine::Fields<LevelSubStep>& fields);

    std::string HintText() const;
    /// Its name and class: "key (LevelSubStepWithImage)".
    std::string ToString() const;

    std::string hintText;
};

/// A thing that a list shows as a picture.
class LevelSubStepWithImage final : public LevelSubStep {
public:
    static void Describe(engine::Fields<LevelSubStepWithImage>& fields);

    const engine::AssetRef<engine::Sprite>& Image() const { return image; }

    engine::AssetRef<engine::Sprite> image;
};

/// A thing that a list shows as a word. The level writes the word out beside the rest of the step, in every language
/// or once for all of them:
///     "text": {"English": "Eggs", "German": "Eier", "Spanish": "Huevos"}        "text": "Eggs"
class LevelSubStepWithText final : public LevelSubStep {
public:
    static void Describe(engine::Fields<LevelSubStepWithText>& fields);

    /// In the player's language.
    std::string Text() const { return text.Text(); }

    engine::InlineText text;
};

using SubStepRef = engine::AssetRef<LevelSubStep>;
using SubStepList = std::vector<SubStepRef>;

inline bool Contains(const SubStepList& list, const SubStepRef& subStep) {
    return std::ranges::find(list, subStep) != list.end();
}

} // namespace LookCloser
