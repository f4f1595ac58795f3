#pragma once

#include "extras/feedback/base_feedback.h"
#include "extras/pooling/pooled_panel_service.h"

namespace KivoGames::FeedbackSystem {

/// Hands out feedback pop-ups. `Show` gives a default one; for any other, `Create` it, set it up and let it `Appear`.
class FeedbackService final : public PanelSystem::PooledPanelService<FeedbackService, IFeedback, BaseFeedback> {
public:
    static constexpr std::string_view KIND = "feedback";

    static void Describe(engine::Fields<FeedbackService>& fields) {
        fields.Add("feedbackTemplates", &FeedbackService::templates);
    }

    const std::vector<engine::Ref<BaseFeedback>>& FeedbackTemplates() const { return templates; }
    /// Those that rest in the pool too.
    std::vector<engine::Ref<IFeedback>> Feedbacks() const {
        return PanelSystem::PanelService::Instance()->GetAll<IFeedback>();
    }

    /// Of those that are out of the pool, the one made last.
    template <class T>
    engine::Ref<T> Get() const {
        return PanelSystem::PanelService::Instance()->Get<T>(
            [](T& feedback) { return !engine::Pool().IsResting(feedback.RectTransform()); });
    }

    template <class T>
    void Show(PanelSystem::Timing delay = {}, PanelSystem::Timing duration = {}) {
        if (const engine::Ref<T> feedback = Create<T>()) {
            feedback->Appear(delay, duration);
        }
    }

    template <class T>
    void Hide(PanelSystem::Timing delay = {}, PanelSystem::Timing duration = {}) const {
        if (const engine::Ref<T> feedback = Get<T>()) {
            feedback->Disappear(delay, duration);
        }
    }
};

} // namespace KivoGames::FeedbackSystem
