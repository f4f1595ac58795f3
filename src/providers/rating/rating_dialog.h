#pragma once

#include "engine/ui/label.h"
#include "providers/rating/rating_prompt.h"

namespace providers {

enum class RatingAnswer { Rate, Postpone, Reject };

constexpr auto EnumNames(RatingAnswer) {
    return engine::Names("Rate", "Postpone", "Reject");
}

/// The question on screen. Its buttons are named "RatingRate", "RatingLater" and "RatingReject".
class RatingDialog final : public engine::Component {
public:
    static void Describe(engine::Fields<RatingDialog>& fields);

    void Present(const RatingSetup& setup);
    /// The game's page in the store of the running platform.
    std::string StoreAddress(const RatingSetup& setup) const;

    /// Just before it is destroyed.
    engine::Event<RatingAnswer> OnAnswered;

private:
    void Answer(RatingAnswer answer);

    engine::Ref<engine::SceneObject> card;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> message;
    engine::Ref<engine::SceneObject> rateButton;
    engine::Ref<engine::SceneObject> postponeButton;
    engine::Ref<engine::SceneObject> rejectButton;
    /// The game's id is added to these.
    std::string iOSStoreAddress;
    std::string androidStoreAddress;
};

/// Asks with a RatingDialog, and remembers the answer in the preferences.
class DialogRatingPrompt final : public RatingPrompt, public engine::Owner {
public:
    void Initialize(const RatingSetup& newSetup) override { setup = newSetup; }
    void Show() override;
    void ForceShow() override;

private:
    bool AreConditionsMet() const;
    void Remember(RatingAnswer answer);

    std::optional<RatingSetup> setup;
    engine::Ref<RatingDialog> dialog;
};

} // namespace providers
