/*
 * Fills the items of a list question and plays their found animation. Init comes first: it stores
 * the sub-step, hides the tick and reads the word or picture out of the sub-step, which has to be
 * of the matching kind. SetFound then brings in the tick and fades the content. The stored
 * sub-step is what ListQuestion searches by to pick the item to mark.
 */
#include "gameplay/screen/question/list_items.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

namespace {

constexpr float FOUND_SECONDS = 0.25f;

// Casts through a pointer so that a failure can be reported with both types, the actual and the
// expected one; a mismatch throws and never yields a null.
template <class Kind>
const Kind& Expect(const LevelSubStep& subStep) {
    const auto* kind = dynamic_cast<const Kind*>(&subStep);
    if (!kind) {
        ThrowBadCast(typeid(subStep), typeid(Kind));
    }
    return *kind;
}

} // namespace

void ListItem::Describe(Fields<ListItem>& fields) {
    fields.Add("tickTransform", &ListItem::tickTransform).Required();
}

void ListItem::Init(const SubStepRef& levelSubStep) {
    activeLevelSubStep = levelSubStep;
    tickTransform->SetActive(false);
}

void HiddenWordUI::Describe(Fields<HiddenWordUI>& fields) {
    fields.Base<ListItem>();
    fields.Add("background", &HiddenWordUI::background).Required();
    fields.Add("text", &HiddenWordUI::text).Required();
    fields.Add("foundColor", &HiddenWordUI::foundColor);
    fields.Add("line", &HiddenWordUI::line).Required();
}

void HiddenWordUI::Init(const SubStepRef& levelSubStep) {
    ListItem::Init(levelSubStep);
    line->SetActive(false);
    text->text = Expect<LevelSubStepWithText>(*levelSubStep).Text();
}

void HiddenWordUI::SetFound() {
    SceneObject& item = Object();
    const float textWidth = text->TextSize().x;
    line->SetAnchoredPosition({(item.SizeDelta().x - textWidth) * 0.5f - 20, line->AnchoredPosition().y});
    line->SetActive(true);
    tickTransform->SetActive(true);
    tickTransform->SetLocalScale(0);

    item.SetLocalScale(item.LocalScale() * 1.1f);
    Sequence(this)
        .Append(Scale(&item, 1.0f, FOUND_SECONDS).Eased(Ease::InSine))
        .Append(Scale(tickTransform, 1.0f, FOUND_SECONDS).Eased(Ease::OutBack))
        .Id(&item);
    Resize(line, {textWidth + 10, line->SizeDelta().y}, FOUND_SECONDS);
    Fade(text, 0.3f, FOUND_SECONDS);
    Tint(background, foundColor, FOUND_SECONDS);
}

void HiddenObjectUI::Describe(Fields<HiddenObjectUI>& fields) {
    fields.Base<ListItem>();
    fields.Add("currentBg", &HiddenObjectUI::currentBg).Required();
    fields.Add("frontCircle", &HiddenObjectUI::frontCircle).Required();
    fields.Add("hiddenImage", &HiddenObjectUI::hiddenImage).Required();
}

void HiddenObjectUI::Init(const SubStepRef& levelSubStep) {
    ListItem::Init(levelSubStep);
    hiddenImage->sprite = Expect<LevelSubStepWithImage>(*levelSubStep).Image();
    // Only the alpha is cleared, so the ring keeps its colour for the fade in SetFound.
    frontCircle->color.a = 0;
}

void HiddenObjectUI::SetFound() {
    SceneObject& item = Object();
    tickTransform->SetActive(true);
    tickTransform->SetLocalScale(0);
    // Tick and item share the item as their id but run side by side, not one after the other as
    // for a word.
    Scale(tickTransform, 0.8f, FOUND_SECONDS).Eased(Ease::OutBack).Id(&item);
    Fade(hiddenImage, 0.5f, FOUND_SECONDS);
    Fade(frontCircle, 1, FOUND_SECONDS);
    Tint(currentBg, Color{}, FOUND_SECONDS);
    item.SetLocalScale(1.3f);
    Scale(&item, 1.0f, FOUND_SECONDS).Eased(Ease::OutSine).Id(&item);
}

} // namespace LookCloser
