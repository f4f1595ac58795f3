#pragma once

#include "engine/ui/label.h"
#include "extras/feedback/base_feedback.h"

namespace KivoGames::FeedbackSystem {

/// Pops up a few words.
class TextFeedback : public BaseFeedback {
public:
    static void Describe(engine::Fields<TextFeedback>& fields);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

protected:
    void SetDefaults() override;
    void PreAppear() override { textMesh->text = text; }

    engine::Ref<engine::Label> textMesh;

private:
    std::string text;
};

} // namespace KivoGames::FeedbackSystem

namespace KivoGames {

/// Pops up words in a colour, their letters drifting apart.
class ColoredTextFeedback final : public FeedbackSystem::TextFeedback {
public:
    float characterSpacing = 0;
    engine::Color color;

private:
    void SetDefaults() override;
    void PreAppear() override;
    void AppearCompleted() override;
};

} // namespace KivoGames
