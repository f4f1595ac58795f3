/*
 * Follows an amount of currency from the service that keeps it to the counters that show it. A
 * change is stored by the currency and then either shown at once, counted up over about a second,
 * or carried to the counter by flying pieces that each bring a share. The tests compare the stored
 * amount with the shown text, mostly at moments when the two may differ. The fixture has one
 * counter ready, and tests that need more add them, which matters because the one enabled last
 * flies the pieces.
 */
#include "engine/engine_settings.h"
#include "extras/currency/currency_panel_handler.h"
#include "extras/currency/currency_service.h"
#include "extras_run.h"
#include "support/touches.h"
#include "template/save/save_service.h"

namespace KivoGames {
namespace {

using namespace engine;
using namespace CurrencySystem;
using namespace KivoFlow;
using support::IsWithin;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class Currency : public support::ExtrasRun {
protected:
    void OnLaunched() override {
        ExtrasRun::OnLaunched();
        coins = CurrencyService::Instance()->GetCurrency("Coins");
        counter = AddCounter();
    }

    Ref<SceneObject> AddCounter() { return Make(R"({"template": "templates/extras/currency/counter"})"); }
    static std::string Shown(Ref<SceneObject> panel) { return panel->GetInChildren<Label>()->text; }
    // Without IncludeInactive the search leaves out pieces that have landed and gone inactive, so
    // an empty list means that nothing is flying.
    static std::vector<Ref<KivoFlowPiece>> Pieces(Ref<SceneObject> panel) {
        return panel->GetAllInChildren<KivoFlowPiece>();
    }
    void WaitForPieces(Ref<SceneObject> panel) {
        EXPECT_TRUE(StepUntil([&] { return Pieces(panel).empty(); }));
    }

    Ref<KivoCurrency> coins;
    Ref<SceneObject> counter;
    Owner listener;
};

TEST_F(Currency, IsFoundAndSavedUnderItsKey) {
    const auto service = CurrencyService::Instance();
    EXPECT_EQ(service->GetCurrency(), coins);
    EXPECT_EQ(service->GetCurrency(*coins->currencyAsset), coins);
    // Names are told apart by case, and an unknown one gives an empty reference.
    EXPECT_FALSE(service->GetCurrency("coins"));
    EXPECT_EQ(coins->AddCurrency(1500), 1500);

    App().SetPaused(true);
    Relaunch();
    // The amount is stored as a double under a key made of the app's identifier and the currency's
    // name. If either changes, amounts saved before are no longer found.
    EXPECT_EQ(SaveSystem::SaveService::Instance()->Get<double>(App().Settings().identifier + "_Coins_CurrencyKey"),
              1500);
    EXPECT_EQ(Shown(counter), "1.50k");
}

TEST_F(Currency, AmountsAreWrittenAsTheAssetSays) {
    // Each switch is added to those before it. A blank special format has no effect, a filled one
    // puts the number in place of {0}, and abbreviating wins over grouping the digits.
    CurrencyAsset asset;
    EXPECT_EQ(asset.Format(0), "0");
    EXPECT_EQ(asset.Format(1500), "1500");
    asset.willFormat = true;
    asset.specialFormat = " ";
    EXPECT_EQ(asset.Format(1500), "1,500");
    asset.willAbbrivate = true;
    asset.specialFormat = "${0}!";
    EXPECT_EQ(asset.Format(1500), "$1.50k!");
}

TEST_F(Currency, ACounterCountsUpAndASecondChangeTakesTheFirstAsDone) {
    coins->SetCurrency(50, true);
    EXPECT_EQ(Shown(counter), "50");
    // Counting takes sixty frames and its first step is shown at once. 120 more makes 2 a frame,
    // so after 29 further frames it has gone 30 * 2 = 60 up from 50.
    coins->AddCurrency(120);
    Step(29);
    EXPECT_EQ(Shown(counter), "110");
    coins->AddCurrency(600);
    // The second change starts from 170, where the first was heading, and not from the 110 on
    // show. Its own first step is 600 / 60 = 10.
    EXPECT_EQ(Shown(counter), "180");
    Advance(1.1);
    EXPECT_EQ(Shown(counter), "770");
    coins->AddCurrency(1, true);
    Step();
    EXPECT_EQ(Shown(counter), "771");
    // The background follows the width of the text, with 88 units to spare.
    EXPECT_FLOAT_EQ(counter->Find("CurrencyBackground")->Size().x, counter->GetInChildren<Label>()->TextSize().x + 88);
}

TEST_F(Currency, ACounterNeverShowsLessThanWasStored) {
    coins->SetCurrency(10, true);
    // An amount below zero is stored as zero, and the call returns what was stored.
    EXPECT_EQ(coins->SetCurrency(-5), 0);
    Advance(1.1);
    EXPECT_EQ(Shown(counter), "0");

    coins->SetCurrency(7, true);
    // Taking 20 from 7 would come to -13. The counter must stop at zero even when two pieces carry
    // the loss.
    coins->AddCurrency(-20, Vec2(0), {}, 2);
    WaitForPieces(counter);
    EXPECT_EQ(Shown(counter), "0");
}

TEST_F(Currency, ABurstIsSplitIntoWholeShares) {
    std::vector<double> shares;
    counter->GetInChildren<KivoFlowHandler>()->OnKivoReach.Add(&listener,
                                                               [&](double share) { shares.push_back(share); });
    struct Case {
        double change;
        unsigned pieces;
        std::vector<double> shares;
    };
    // When the number of pieces is left at 0, these cases fit one piece for each full ten, with at
    // least one and at most fifty; a loss then goes in a single piece. Shares are whole numbers
    // and the first ones take the remainder: 25 becomes 13 and 12. The half of 25.5 is in no
    // share, and with more pieces than units some carry zero.
    for (const Case& burst : {Case{25, 0, {13, 12}},
                              {25.5, 0, {13, 12}},
                              {5, 0, {5}},
                              {10'000, 0, std::vector(50, 200.0)},
                              {2, 3, {1, 1, 0}},
                              {-25, 2, {-13, -12}},
                              {-25, 0, {-25}}}) {
        shares.clear();
        coins->AddCurrency(burst.change, Vec2(100, -300), {}, burst.pieces);
        WaitForPieces(counter);
        // The order of landing is left open, so the shares are compared as a set.
        EXPECT_THAT(shares, UnorderedElementsAreArray(burst.shares)) << burst.change;
    }
    // The bursts flew 61 pieces in all, but no more exist than the largest of them needed.
    EXPECT_EQ(counter->GetAllInChildren<KivoFlowPiece>(Search::IncludeInactive).size(), 50u) << "pieces are reused";
}

TEST_F(Currency, PiecesSetOffInTurnLandOnTheIconAndCompleteBeforeTheLastIsShown) {
    std::vector<std::string> shownAtCompletion;
    Step();
    coins->AddCurrency(50, Vec2(100, -300), [&] { shownAtCompletion.push_back(Shown(counter)); });
    // Collected while all are in flight, since Pieces() no longer finds them once they have
    // landed.
    const auto pieces = Pieces(counter);
    Advance(0.25);
    // The pieces start one after another and have no size until their turn, so after a quarter of
    // a second the last one still waits at the starting point.
    EXPECT_EQ(std::ranges::count_if(pieces, [](auto piece) { return piece->Object().LocalScale().x > 0; }), 3);
    EXPECT_EQ(pieces.back()->Object().LocalPosition(), Vec3(100, -300, 0));

    WaitForPieces(counter);
    // Five pieces bring 10 each. The callback runs when the last arrives but before its share is
    // shown, so it reads 40.
    EXPECT_THAT(shownAtCompletion, ElementsAre("40"));
    EXPECT_EQ(Shown(counter), "50");
    EXPECT_THAT(support::ScreenPointOf(&pieces.back()->Object()),
                IsWithin(2.0f, support::ScreenPointOf(counter->Find("CurrencyIcon"))));
}

TEST_F(Currency, TheCounterEnabledLastFliesThePiecesForAll) {
    const auto second = AddCounter();
    coins->AddCurrency(30, Vec2(0));
    // Only the counter made second holds pieces, yet both count each share that lands.
    EXPECT_TRUE(Pieces(counter).empty());
    WaitForPieces(second);
    EXPECT_EQ(Shown(counter), "30");
    EXPECT_EQ(Shown(second), "30");

    coins->AddCurrency(60);
    counter->SetActive(false);
    // With the first counter hidden this change is stored without any flight, not even in the
    // second, and so its callback must not run.
    coins->AddCurrency(10, Vec2(0), [] { FAIL() << "nothing flew"; });
    EXPECT_TRUE(Pieces(second).empty());
    counter->SetActive(true);
    coins->AddCurrency(1, true);
    // 30 + 60 + 10 + 1: the counter shows the stored amount, including what was added while it was
    // hidden.
    EXPECT_EQ(Shown(counter), "101");
}

TEST_F(Currency, ACounterEnabledWhilePiecesFlyCountsEachOfThemOnce) {
    // The pieces fly on while only the panel is hidden, and wait while their canvas is.
    for (const Ref<SceneObject>& hidden : {counter->Find("CurrencyCounter"), counter}) {
        coins->SetCurrency(0, true);
        coins->AddCurrency(100, Vec2(100, -300));
        // At least one share has landed and others are still out, the moment at which a counter
        // could count a share twice or miss it.
        ASSERT_TRUE(StepUntil([&] { return Shown(counter) != "0"; }));
        hidden->SetActive(false);
        Step(5);
        hidden->SetActive(true);
        const auto newcomer = AddCounter();
        WaitForPieces(counter);
        // A counter enabled now must leave out the shares still in the air and add them as they
        // land; starting from the full 100 would take it past that.
        EXPECT_EQ(Shown(counter), "100");
        EXPECT_EQ(Shown(newcomer), "100");
        newcomer->DestroyNow();
        // Switched off and on to be the counter enabled last again, so that the pieces of the next
        // round fly in it.
        counter->SetActive(false);
        counter->SetActive(true);
    }

    coins->AddCurrency(50, Vec2(0));
    ASSERT_FALSE(Pieces(counter).empty());
    // Takes the flying pieces away before they land. Their 50 are already stored, so a new counter
    // must show 150 at once.
    Pool().DespawnAll();
    EXPECT_EQ(Shown(AddCounter()), "150") << "pieces that were taken away are not waited for";
}

TEST_F(Currency, ATwoStepPieceSpreadsOutAndThenLands) {
    const auto piece = Pool().Spawn(coins->currencyAsset->kivoPiece, counter);
    double landed = 0;
    // The values fit one second of flight at speed 100 after the delay, which makes 100 units. The
    // direction's length of 2 does not double the way.
    piece->Init({300, 0}, 4, TwoStepMovementSettings{.Delay = 0.5f, .SpreadMinSpeed = 100, .SpreadDirection = {0, 2}});
    // Added up, so that a piece that reported its landing twice would show as 8.
    piece->OnKivoReach = [&](double value) { landed += value; };
    piece->TwoStepMovement();
    Advance(1.5);
    EXPECT_THAT(piece->Object().AnchoredPosition(), IsWithin(0.5f, Vec2(0, 100)));
    WaitForPieces(counter);
    EXPECT_THAT(piece->Object().AnchoredPosition(), IsWithin(0.5f, Vec2(300, 0)));
    EXPECT_EQ(landed, 4);
}

TEST_F(Currency, TheGiftKeyGivesNothingUntilItIsEnabled) {
    // The first round presses the key before it is enabled and expects nothing; the second expects
    // 500. The key is held for two frames and must still give its gift only once.
    for (const double expected : {0, 500}) {
        Input().SendKey("A", true);
        Step(2);
        Input().SendKey("A", false);
        Step();
        EXPECT_EQ(coins->Currency(), expected);
        CurrencyPanelHandler::EnableGiftKey();
    }
}

} // namespace
} // namespace KivoGames
