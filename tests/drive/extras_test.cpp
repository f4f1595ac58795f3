/*
 * Runs the real game with and without the developer flag and presses the same key in both. A
 * player's run must show no counter and gain no currency, while a developer's counter must survive
 * a reload of the game scene.
 */
#include "drive/session.h"
#include "engine/ui/label.h"
#include "extras/currency/currency_service.h"
#include "template/services/scene_service.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace engine;
using KivoGames::CurrencySystem::CurrencyService;

class ExtrasInTheGame : public testing::Test {
protected:
    void Launch(bool isDev) {
        session.emplace(drive::Session::Options{.launch = {.isDev = isDev}, .logSink = [](auto...) {}}, output);
        session->Run("wait 10");
        ASSERT_TRUE(Scenes().FindOpen("Game"));
    }
    // Runs even when a check in Launch has failed, as the session is created before that check.
    void TearDown() override { session->Quit(); }

    std::ostringstream output;
    std::optional<drive::Session> session;
};

TEST_F(ExtrasInTheGame, APlayerSeesNoneAndGetsNothing) {
    Launch(false);
    session->Run("key A");
    EXPECT_EQ(CurrencyService::Instance()->GetCurrency()->Currency(), 0);
    EXPECT_FALSE(Scenes().FindNamed("CurrencyCounter"));
    EXPECT_FALSE(Scenes().FindNamed("Extras")->GetInChildren<Graphic>());
}

TEST_F(ExtrasInTheGame, ADevelopersCounterKeepsCountThroughAReloadInMidFlight) {
    Launch(true);
    session->Run("key A");
    // The reload follows the key press with no wait, so the gain is still on its way. The total is
    // read after a second press.
    KivoGames::SceneService::Instance()->LoadGameSceneWithoutAds();
    session->Run("wait 5\n key A\n wait 4");
    EXPECT_EQ(Scenes().FindNamed("CurrencyAmount")->Get<Label>()->text, "1.00k");
}

} // namespace
