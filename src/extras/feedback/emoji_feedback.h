/*
 * Ties a list of type and sprite pairs to a pop-up that shows one of them. SetEmoji only stores
 * the type, and the sprite is looked up in PreAppear, so the call has to come before the panel
 * appears.
 */
#pragma once

#include "engine/ui/image.h"
#include "extras/feedback/base_feedback.h"

namespace KivoGames::FeedbackSystem {

enum class EmojiType {
    BeamingFace,
    HeartEyes,
    NerdFace,
    PartyFace,
    SmilingFace,
    CryingFace,
    RollingEyes,
    LoudlyCrying,
    WearyFace,
};

// The names stand in the same order as the enumerators; keep the two lists in step.
constexpr auto EnumNames(EmojiType) {
    return engine::Names("BeamingFace", "HeartEyes", "NerdFace", "PartyFace", "SmilingFace", "CryingFace",
                         "RollingEyes", "LoudlyCrying", "WearyFace");
}

/// Pops up a face.
class EmojiFeedback final : public BaseFeedback {
public:
    struct EmojiDetail {
        static void Describe(engine::Fields<EmojiDetail>& fields);

        engine::AssetRef<engine::Sprite> emojiSprite;
        EmojiType type{};
    };

    static void Describe(engine::Fields<EmojiFeedback>& fields);

    const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
    void SetEmoji(EmojiType type) { emojiType = type; }

private:
    void SetDefaults() override;
    void PreAppear() override;

    engine::Ref<engine::Image> image;
    std::vector<EmojiDetail> emojiSprites;
    EmojiType emojiType{};
};

} // namespace KivoGames::FeedbackSystem
