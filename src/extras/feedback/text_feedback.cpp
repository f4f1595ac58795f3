/*
 * Fills the label of a text pop-up before it appears and, for the coloured kind, spreads the
 * letters once it has appeared.
 */
#include "extras/feedback/text_feedback.h"

namespace KivoGames {

using namespace engine;
using FeedbackSystem::TextFeedback;

void TextFeedback::Describe(Fields<TextFeedback>& fields) {
    fields.Base<BaseFeedback>();
    fields.Add("textMesh", &TextFeedback::textMesh).Required();
}

void TextFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    text = "Feedback";
}

void ColoredTextFeedback::SetDefaults() {
    TextFeedback::SetDefaults();
    characterSpacing = 0;
    color = Color{};
    // The spread leaves its last spacing on the label, so without this the next use would begin
    // with the letters already apart.
    textMesh->letterSpacing = 0;
}

void ColoredTextFeedback::PreAppear() {
    TextFeedback::PreAppear();
    textMesh->color = color;
}

void ColoredTextFeedback::AppearCompleted() {
    Label* const label = &*textMesh;
    TweenValue<float>(
        label, [label] { return label->letterSpacing; }, [label](float spacing) { label->letterSpacing = spacing; },
        characterSpacing, duration)
        .Id(AnimationId());
}

} // namespace KivoGames
