/*
 * Lists, feature by feature, the types that the registry gets from the extras.
 */
#include "extras/extras_types.h"

#include "extras/currency/currency_panel_handler.h"
#include "extras/currency/currency_service.h"
#include "extras/feedback/emoji_feedback.h"
#include "extras/feedback/feedback_service.h"
#include "extras/feedback/text_feedback.h"
#include "extras/hands/hand_tutorials.h"
#include "extras/hands/marketing_service.h"
#include "extras/hands/tutorial_service.h"

namespace KivoGames {

void RegisterExtrasTypes(engine::TypeRegistry& types) {
    using namespace CurrencySystem;
    using namespace FeedbackSystem;
    using namespace TutorialSystem;

    // KivoCurrency is not among them: it is neither a component nor an asset, but a plain object
    // that CurrencyService creates for each CurrencyAsset. The flow types live in a namespace of
    // their own, hence the qualified names.
    types.Add<CurrencyAsset, CurrencyService, CurrencyPanelHandler, KivoFlow::KivoFlowHandler,
              KivoFlow::KivoFlowPiece>();
    types.Add<FeedbackService, EmojiFeedback, TextFeedback, ColoredTextFeedback>();
    types.Add<TutorialService, TapHandTutorial, TapAndHoldHandTutorial, SlideHandTutorial, EightSlideHandTutorial>();
    types.Add<MarketingSystem::MarketingService, MarketingSystem::FingerController>();
}

} // namespace KivoGames
