/*
 * Opens the reward and confirmation popups on a real navigation stack and checks what their
 * buttons pay, charge and report. The fixture builds the currency manager, the stack and a camera,
 * and its helpers present a popup and tap an answer by name. The tests then compare coin and item
 * amounts, the recorded answers and whether a popup is still open. Time is run forward between
 * steps, so that screens can open, close and finish their work.
 */
#include <gmock/gmock.h>

#include "engine/device/Clock.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

using support::RunSeconds;
constexpr auto coins = CurrencyType::SoftCurrency01;

class EconomyScreens : public testing::Test {
protected:
    // Both accept and close are wired to pop the stack, so either way of ending the popup takes it
    // off. The second of running time lets it finish opening before a test touches it.
    template <class T>
    Ref<T> Open(std::string_view name) {
        const auto popup = stack->GetPopup<T>(name);
        popup->SetOnAccept({stack, &PopupNavigationController::PopNavigationItem});
        popup->SetonClose({stack, &PopupNavigationController::PopNavigationItem});
        stack->PresentNavigationItem(popup);
        RunSeconds(1);
        return popup;
    }

    // Both answers append to one string rather than set a flag, so an answer reported twice would
    // read "yesyes" and fail the comparison.
    Ref<MirelConfirmationPopup> Ask() {
        const auto popup = Open<MirelConfirmationPopup>("ConfirmationPopup");
        popup->ShowPopup("", "", "", "", {stack, [this] { answers += "yes"; }},
                         {stack, [this] { answers += "no"; }});
        return popup;
    }

    // Depends on the popup's node layout: the answer is the node's name under
    // Panel/Content/Answers, either Accept or Cancel here.
    static void Tap(Ref<Component> popup, const std::string& answer) {
        popup->GetNode().Find("Panel/Content/Answers/" + answer)->GetComponent<engine::Button>()->Click();
    }

    Ref<CurrencyController> currencies =
        support::Build(R"({ "use": "scenes/game/managers/Economy" })")->GetComponent<CurrencyController>();
    Ref<PopupNavigationController> stack = support::Build(R"({ "use": "scenes/game/interface/Popups" })")
                                               ->GetComponent<PopupNavigationController>();
    Ref<Node> camera = support::Build(R"({ "Camera": {} })");
    std::string answers;
};

TEST_F(EconomyScreens, ARewardIsPaidOnceHoweverItsScreenGoes) {
    // The four ways out: accept, close, the back key, and the stack closing everything without
    // asking the popup.
    const std::function<void(UnlockedItemsMirelBFD&)> endings[] = {
        [](auto& popup) { popup.OnAcceptButton(); }, [](auto& popup) { popup.OnCloseButton(); },
        [](auto& popup) { popup.OnBackKey(); }, [this](auto&) { stack->CloseAll(); }};
    int paid = 0;
    for (const auto& end : endings) {
        const auto popup = Open<UnlockedItemsMirelBFD>("UnlockItemsMirelGiftBFP");
        popup->SetCoins(30);
        popup->SetItem("10101002");
        end(*popup);
        ++paid;
        // The balance carries over from one ending to the next, so the totals run 30, 60, 90, 120,
        // and the chairs 1 to 4.
        EXPECT_EQ(currencies->GetAmount(coins), 30 * paid);
        // The popup has already ended, so these late presses must add nothing, neither at once nor
        // while it closes.
        popup->OnAcceptButton();
        popup->OnCloseButton();
        RunSeconds(1);
        EXPECT_EQ(currencies->GetAmount(coins), 30 * paid);
        EXPECT_EQ(InventoryDatabase::GetItemByID(10101002)->GetAmount(), paid);
    }
}

// A floor and a trim given together: both stand on cards, each with its own name.
TEST_F(EconomyScreens, EachRewardStandsOnACardWithItsName) {
    const auto popup = Open<UnlockedItemsMirelBFD>("UnlockItemsMirelGiftBFP");
    popup->SetItem("10101002");
    popup->SetSprite(engine::Picture::Load("furniture/peach_sofa"), "Sweetheart Trim");
    RunSeconds(1);
    std::vector<std::string> names;
    const auto prize = popup->GetNode().Find("Body/Prize");
    for (const auto& text : prize->GetComponentsInChildren<engine::Text>()) {
        names.emplace_back(text->GetText());
    }
    const auto item = InventoryDatabase::GetItemByID(10101002);
    // The match is exact but for order: a further text anywhere under Prize, or a name shown
    // twice, would fail it.
    EXPECT_THAT(names, testing::UnorderedElementsAre(Localization::Get(item->DataName()), "Sweetheart Trim"));
    for (const char* card : {"Item", "Picture"}) {
        EXPECT_TRUE(prize->Find(card)->ActiveInHierarchy()) << card;
    }
    popup->OnAcceptButton();
}

TEST_F(EconomyScreens, APricedAnswerWaitsForTheWholePriceAndTakesItOnce) {
    const auto popup = Ask();
    popup->SetCurrency(10, currencies->GetCurrency(coins));
    // Nine coins against a price of ten: the tap must neither take a part payment nor close the
    // popup.
    currencies->AddTo(coins, 9);
    Tap(popup, "Accept");
    EXPECT_TRUE(stack->IsAnyPopupOpen());

    currencies->AddTo(coins, 11);
    // Now 20 coins are held, enough to pay twice. Two taps with no frame between them must charge
    // once, leaving 20 - 10 = 10.
    Tap(popup, "Accept");
    Tap(popup, "Accept");
    EXPECT_EQ(answers, "yes");
    EXPECT_EQ(currencies->GetAmount(coins), 10);
    EXPECT_FALSE(stack->IsAnyPopupOpen());
}

TEST_F(EconomyScreens, TheAdvertAnswerCountsDownToItsReload) {
    // The advert answer relies on the ads manager, which has to be initialised before the popup is
    // given its advert.
    support::Build(R"({ "use": "scenes/game/managers/Ads" })")->GetComponent<ToolAdsManager>()->Init();
    const auto popup = Ask();
    popup->SetAdCurrency(5, currencies->GetCurrency(coins), "AD_Test", 1, 1,
                         NTimeManager::CurrentTime().AddMinutes(90));
    // The label is read before another frame runs, so the full 90 minutes must already stand there
    // as 1:30:00.
    EXPECT_EQ(
        popup->GetNode().Find("Panel/Content/Answers/Cancel/Wait")->GetComponent<engine::Text>()->GetText(),
        "1:30:00");
    Tap(popup, "Cancel");
    // Six seconds leave time for an advert to play and report back, so an empty answer shows that
    // the tap during the wait started nothing.
    RunSeconds(6);
    EXPECT_EQ(answers, "");

    // Brings the clock to the reload time; the second that follows lets the popup notice it before
    // the next tap.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(90));
    RunSeconds(1);
    Tap(popup, "Cancel");
    RunSeconds(6);
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(stack->IsAnyPopupOpen());
}

} // namespace

} // namespace trovelle
