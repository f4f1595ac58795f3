/*
 * Puts the sprite of the chosen emoji type on the image just before the pop-up appears. The type
 * comes from SetEmoji, or from the defaults if nobody calls it.
 */
#include "extras/feedback/emoji_feedback.h"

namespace KivoGames::FeedbackSystem {

using namespace engine;

void EmojiFeedback::EmojiDetail::Describe(Fields<EmojiDetail>& fields) {
    fields.Add("emojiSprite", &EmojiDetail::emojiSprite).Required();
    fields.Add("type", &EmojiDetail::type).Required();
}

void EmojiFeedback::Describe(Fields<EmojiFeedback>& fields) {
    fields.Base<BaseFeedback>();
    fields.Add("image", &EmojiFeedback::image).Required();
    fields.Add("emojiSprites", &EmojiFeedback::emojiSprites);
}

void EmojiFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    emojiType = EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear() {
    // The first entry of a type wins. A type without an entry clears the image, so no face stays
    // from an earlier use.
    const auto detail = std::ranges::find(emojiSprites, emojiType, &EmojiDetail::type);
    image->sprite = detail != emojiSprites.end() ? detail->emojiSprite : nullptr;
}

} // namespace KivoGames::FeedbackSystem
