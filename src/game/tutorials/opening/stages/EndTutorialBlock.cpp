#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/progression/notifications/QoNotificationManager.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {

/// The farewell screen, which shows each of the housewarming gifts on a card.
class EndTutorialPopup : public ModalWithClosePopup {
public:
    /// Called once, whether it is accepted or closed.
    Callback<> onClosePopup;

    /// Each piece under its name, then the coins and the shards by their amounts.
    void ShowGifts(const std::vector<Ref<InventoryItemData>>& items, int coins, int shards) {
        for (const auto& item : items) {
            const auto cell = engine::Instantiate(giftCell, gifts);
            if (!cell->ShowItem(*item)) {
                cell->GetNode().Destroy();
            }
        }
        // The amounts come after the pieces.
        coinsDisplay->GetNode().SetAsLastSibling();
        shardsDisplay->GetNode().SetAsLastSibling();
        coinsDisplay->ShowAmount(coins);
        shardsDisplay->ShowAmount(shards);
    }

private:
    void Awake() override {
        ModalWithClosePopup::Awake();
        onLeftStack.Add(this, [this] { std::exchange(onClosePopup, nullptr)(); });
    }

    Ref<Node> gifts;
    Ref<ItemUnlockDisplay> giftCell;
    Ref<ItemUnlockDisplay> coinsDisplay;
    Ref<ItemUnlockDisplay> shardsDisplay;

    DESCRIBED(EndTutorialPopup);
};

DESCRIBE(EndTutorialPopup, ModalWithClosePopup) {
    type.Field("gifts", &EndTutorialPopup::gifts).Required();
    type.Field("giftCell", &EndTutorialPopup::giftCell).Required();
    type.Field("coinsDisplay", &EndTutorialPopup::coinsDisplay).Required();
    type.Field("shardsDisplay", &EndTutorialPopup::shardsDisplay).Required();
}

/// The last step. Back in the first room, Trovelle hands over the housewarming gifts, and the town wakes up.
class EndTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        Log::Info("Estar END Tutorial Block");
        Log::Info("Start Tutorial Buy");
        MirelGameManager::CurrencyController()->Experience()->SetAmount(0);
        co_await Initialised();
        // She comes to say goodbye as a neighbour takes up something new does, rather than vanish from where
        // the player saw her as the wardrobe closes.
        co_await Mirel()->ShrinkAway();
        SetStage();
        // This time the avatar takes its cell, and keeps it.
        PlayerAvatarDragController::AvatarData().SetPosition(Avatar()->GetNode().Position());
        Avatar()->SetCurrentRoom(FirstRoom());
        Avatar()->PlaceWhenReady();
        co_await engine::Seconds(1.5);
        // Her favour's mark waits until she has said goodbye: over the farewell it would read as something
        // more that she wants.
        Mirel()->OverrideInteraction({this, &EndTutorialBlock::WhileSayingGoodbye}, false);
        co_await Talk("Init");
        co_await engine::Seconds(0.75);
        const auto farewell = Hud().CallModalPopupWithName("EndTutorialPopUp", true).As<EndTutorialPopup>();
        farewell->ShowGifts(inventoryFreeItems, giftSoftCurrency, giftHardCurrency);
        farewell->onClosePopup = {this, &EndTutorialBlock::EndTutorial};
    }

    void EndTutorial() {
        QoAnalytics::SendTutorialEvent("Tutorial_End");
        Hud().ToggleHud(true);
        Hud().EnableInteraction();
        tutorialController->ShowCanvas(false);
        Camera().SetInteractable(true);
        Finish();
        MirelTutorialController::OnFinishTutorial->Raise();
        GiveGifts();
        SaveFirstRoom();
        // Back to the favour that she took up in the wardrobe step, which the farewell's marks took her from.
        Mirel()->ResetInteractionOf(this);
        Mirel()->ReloadNeighbor();
        Mirel()->ResetInteractionEvent();
        QoNotificationManager::RequestNotificationPermission();
    }

    /// Nothing: no tap reaches her before the tutorial ends.
    void WhileSayingGoodbye() {}

    void GiveGifts() const {
        const auto currencies = MirelGameManager::CurrencyController();
        currencies->AddTo(CurrencyType::SoftCurrency01, giftSoftCurrency, Camera().Position(), "WorldUI");
        currencies->AddTo(CurrencyType::HardCurrency01, giftHardCurrency, Camera().Position(), "WorldUI");
        for (const auto item : inventoryFreeItems) {
            item->SetAmount(1);
        }
    }

    void SaveFirstRoom() const {
        const auto room = FirstRoom();
        room->LayoutConfig()->SavePlaceables();
        room->EditableFloors().at(0)->SetWallpaper(floor);
        room->EditableShelves().at(0)->SetWallpaper(shelve);
    }

    int giftSoftCurrency = 0;
    int giftHardCurrency = 0;
    std::vector<Ref<InventoryItemData>> inventoryFreeItems;
    Ref<MaterialDecorationItemData> floor;
    Ref<MaterialDecorationItemData> shelve;

    DESCRIBED(EndTutorialBlock);
};

DESCRIBE(EndTutorialBlock, MirelTutorialBlock) {
    type.Field("giftSoftCurrency", &EndTutorialBlock::giftSoftCurrency);
    type.Field("giftHardCurrency", &EndTutorialBlock::giftHardCurrency);
    type.Field("inventoryFreeItems", &EndTutorialBlock::inventoryFreeItems);
    type.Field("floor", &EndTutorialBlock::floor).Required();
    type.Field("shelve", &EndTutorialBlock::shelve).Required();
}

} // namespace trovelle
