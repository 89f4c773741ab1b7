/*
 * Presents the gift box and hands over its contents. Play sets the scene either at once or behind
 * a transition, depending on what Initialised returns, then lets the conversation run and has the
 * player touch the box. The claim and the end of the step are joined only by the accepted flag,
 * which the reward screen's event sets.
 */
#include "engine/Describe.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {
namespace {

constexpr Vec2 giftWindow{320, 400};

} // namespace

/// The sixth step. Outside the player's cottage, Trovelle shows the box in which she leaves her gifts.
class MirelGiftTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        MirelGameManager::CurrencyController()->Experience()->SetAmount(0);
        if (co_await Initialised()) {
            PlaceScene();
            co_await engine::Seconds(1.5);
        } else {
            co_await ChangeScene();
        }
        co_await Talk("Init");
        co_await OnEndDialogue();
        co_await engine::Seconds(1.5);
        Finish();
    }

    void PlaceScene() {
        tutorialController->MirelGiftActivity->SetReady();
        SetStage();
    }

    // The scene changes two seconds after the first transition starts and before the second does,
    // so the first must be over by then for the move to go unseen.
    Task<> ChangeScene() {
        co_await engine::Seconds(1.5);
        Hud().DoTransition(false, false);
        co_await engine::Seconds(2);
        PlaceScene();
        co_await engine::Seconds(0.26);
        Hud().DoTransition(true, false);
        co_await engine::Seconds(2);
    }

    Task<> OnEndDialogue() {
        co_await AskToTouch(Hand::Select, handPosition1, giftWindow);
        // Added before the claim is made, so that an acceptance cannot come before there is a
        // listener for it.
        UnlockedItemsMirelBFD::OnActionTriggeredTutorial->Add(this, [this] { accepted = true; });
        tutorialController->MirelGiftActivity->ClaimRewardFromTutorial(coins, gems,
                                                                       std::to_string(item->ID()));
        co_await engine::Until([this] { return accepted; });
        ShowCounters();
    }

    Ref<Node> handPosition1;
    int coins = 0;
    int gems = 0;
    Ref<InventoryItemData> item;
    bool accepted = false;

    DESCRIBED(MirelGiftTutorialBlock);
};

DESCRIBE(MirelGiftTutorialBlock, MirelTutorialBlock) {
    type.Field("handPosition1", &MirelGiftTutorialBlock::handPosition1).Required();
    type.Field("coins", &MirelGiftTutorialBlock::coins);
    type.Field("gems", &MirelGiftTutorialBlock::gems);
    // Required because the claim reads its ID without a null check.
    type.Field("item", &MirelGiftTutorialBlock::item).Required();
}

} // namespace trovelle
