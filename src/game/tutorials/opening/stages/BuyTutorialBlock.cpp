/*
 * Leads the player through buying a piece of furniture, covering two surfaces, placing the piece
 * and rising a level. Play awaits these parts one after another, and most of them wait for a tap
 * or a drag that the tutorial's hand points out. The piece bought in the store is looked up again
 * later as a card in the decoration popup, so the parts depend on their order. From Buy until
 * RestorePrice the product costs nothing, and product and previousCost hold what is needed to undo
 * that. EndTutorial finishes the step and then saves the rooms.
 */
#include "game/tutorials/opening/stages/BuyTutorialBlock.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Search.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Rect.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/economy/store/CompletePurchaseWindow.hpp"
#include "game/economy/store/StoreFurniture.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/store/StorePopup.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/house/decorationcards/DecorationItem.hpp"
#include "game/house/screens/DecorationPopup.hpp"
#include "game/presentation/banners/HandMaskUI.hpp"
#include "game/progression/level/PlayerLevelUpPopup.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

using Placeable = PlaceableDecorationItemController;

constexpr int movingBoxesId = 1025;
constexpr float usualZoom = 3.25f;
constexpr float decoratingZoom = 4.3f;
constexpr float cameraSeconds = 0.5f;
// The lit windows around what the player is shown, in the canvas's units.
constexpr Vec2 hudButtonWindow{150, 150};
constexpr Vec2 cellWindow{240, 300};
constexpr Vec2 buyWindow{260, 200};
constexpr Vec2 closeWindow{150, 150};
constexpr Vec2 acceptWindow{250, 280};
/// Around the hand as it drags: it lights the spot that the piece goes to as it comes there.
constexpr Vec2 dragWindow{200, 200};

Ref<DecorationItemData> DecorationOf(const InventoryItemData& item) {
    return DecorationItemsDatabase::GetItemByInventoryID(item.ID());
}

// The decoration popup must be open, since only its current cards are searched. Callers use the
// card at once, so the item has to be among them.
Ref<DecorationItem> CardOf(const InventoryItemData& item) {
    const auto cards = MirelGameManager::MainHud()->CurrentDecorationPopup()->CurrentItems();
    return engine::FirstOrEmpty(cards, [&](auto card) { return card->Data() == DecorationOf(item); });
}

DecorationManager::Rooms PlayersRooms() {
    auto rooms = MirelGameManager::DecorationManager()->AllRooms();
    // Filters a copy, so the manager's own list keeps the rooms that are not the player's.
    std::erase_if(rooms, [](auto room) { return !room->LayoutConfig()->BelongsToPlayer(); });
    return rooms;
}

} // namespace

DESCRIBE(BuyTutorialBlock, MirelTutorialBlock) {
    type.Field("tutorialBuyItems", &BuyTutorialBlock::tutorialBuyItems).Required();
    type.Field("FloorID", &BuyTutorialBlock::FloorID).Required();
    type.Field("ShelveID", &BuyTutorialBlock::ShelveID).Required();
    type.Field("tutorialCenterDeco", &BuyTutorialBlock::tutorialCenterDeco).Required();
    type.Field("playerPositionKeepsake", &BuyTutorialBlock::playerPositionKeepsake).Required();
    type.Field("decosPosition", &BuyTutorialBlock::decosPosition).Required();
    type.Field("initialCoins", &BuyTutorialBlock::initialCoins);
    type.Field("initialXP", &BuyTutorialBlock::initialXP);
    type.Field("initialShards", &BuyTutorialBlock::initialShards);
}

Task<> BuyTutorialBlock::Play() {
    ShowCounters();
    // Set on every run, so that a step begun again does not build on what an earlier try earned or
    // spent. The stage, by contrast, is set only when Initialised() gives true.
    SetStartingAmounts();
    if (co_await Initialised()) {
        SetStage();
    }
    co_await engine::Seconds(1.5);
    TidyRooms();
    co_await Talk("Init");
    co_await engine::Seconds(1);
    co_await Buy();
    co_await engine::Seconds(1);
    co_await Talk("EndBuyStep");
    co_await GiveMaterials();
    co_await engine::Seconds(1);
    RestorePrice();
    co_await Decorate();
    co_await Talk("EndDeco");
    co_await LevelUp();
    EndTutorial();
}

void BuyTutorialBlock::SetStartingAmounts() const {
    const auto currencies = MirelGameManager::CurrencyController();
    currencies->Experience()->SetAmount(initialXP);
    currencies->GetCurrency(CurrencyType::SoftCurrency01)->SetAmount(initialCoins);
    currencies->GetCurrency(CurrencyType::HardCurrency01)->SetAmount(initialShards);
    currencies->SetLevel(0);
    // Both materials start from none, so that the gift in GiveMaterials is what supplies them.
    FloorID->SetAmount(0);
    ShelveID->SetAmount(0);
}

void BuyTutorialBlock::TidyRooms() {
    for (const auto room : PlayersRooms()) {
        room->PurgeAllFloors();
        for (const auto item : room->PlaceablesInRoom()) {
            // Only the moving boxes are put away; any other piece stays where it is.
            if (item->ItemData()->ID() == movingBoxesId) {
                item->StorePlaceable(true);
            }
        }
    }
}

Task<> BuyTutorialBlock::Buy() {
    QoAnalytics::SendTutorialEvent("Tutorial_KeyItem_Furniture_start");
    co_await AskToTapOnHud(Hud().StoresButton(), hudButtonWindow);
    Hud().TurnOnOverlayScreen();
    const auto store = Hud().CurrentStorePopup();
    // The store may be open before its furniture tab exists, and everything below works on that
    // tab.
    co_await engine::Until([store] { return bool(store->GetComponentInChildren<StoreFurniture>()); });
    const auto tab = store->GetComponentInChildren<StoreFurniture>();
    product = NStoreObject::GetProduct(tutorialBuyItems->ID());
    // The price has to be read before it is zeroed. From here on, a product that is set means that
    // there is a price to put back.
    previousCost = product->costAmmount();
    product->SetCostAmmount(0);
    // Slot 0 is the cell that is lifted and pointed at below, so the hand always finds the
    // tutorial's piece there, already free.
    tab->OverrideItem(0, product);
    QoAnalytics::SendTutorialEvent("Tutorial_StoreOpen");
    co_await engine::Seconds(0.5);

    // The cell is lifted just for the tap and put back right after it. The purchase button below
    // gets the same treatment, and each lift needs its return, or the element would keep its
    // raised order.
    tab->ChangeFirstItemCanvasOrder();
    co_await AskToTap(Hand::Down, tab->Cells().at(0)->GetComponent<engine::Button>(), cellWindow);
    tab->ReturnToNormalFirstItemCanvas();
    // The purchase window dims the store by itself.
    Hud().TurnOnBlockScreen();
    co_await engine::Seconds(0.5);

    tab->ChangeButtonBuyCanvasOrder();
    co_await AskToTap(Hand::Down, tab->PurchaseWindow()->ButtonBuy(), buyWindow);
    tab->ReturnButtonBuyToNormal();
    QoAnalytics::SendTutorialEvent("Tutorial_FinishBuy");
    co_await engine::Seconds(1);

    Hud().TurnOnOverlayScreen();
    store->ChangeCloseButtonCanvasOrder();
    co_await AskToTap(Hand::Select, store->CloseButton(), closeWindow);
    Hud().TurnOffBlockScreen();
    ShowCounters();
    QoAnalytics::SendTutorialEvent("Tutorial_KeyItem_Furniture_Finished");
}

// Free from the store's opening until the gift is taken.
void BuyTutorialBlock::RestorePrice() {
    // The exchange empties product as it hands it over, so the price is put back once at most. If
    // it was 120, the first call sets 120 again, and a later one from OnDestroy finds nothing to
    // do. The same holds if the step ends before the store was opened.
    if (const auto free = std::exchange(product, nullptr)) {
        free->SetCostAmmount(previousCost);
    }
}

// A step left halfway, as by a restart, leaves nothing free.
void BuyTutorialBlock::OnDestroy() {
    RestorePrice();
    MirelTutorialBlock::OnDestroy();
}

Task<> BuyTutorialBlock::GiveMaterials() {
    const auto reward = OpenReward();
    reward->SetItem(std::to_string(FloorID->ID()));
    reward->SetSprite(ShelveID->Icon(), Localization::Get(ShelveID->DataName()));
    // The reward screen gets only a picture and a name for this material, so its amount is set
    // here. The floor material is passed to the screen by its ID instead.
    ShelveID->SetAmount(1);
    co_await AskToAccept(reward, 1, Hand::Select, acceptWindow);
}

Task<> BuyTutorialBlock::Decorate() {
    co_await AskToTapOnHud(Hud().DecorationButton(), hudButtonWindow);
    Hud().TurnOnBlockScreen();
    Camera().SmoothZoomTo(decoratingZoom, cameraSeconds);
    Camera().Focus(tutorialCenterDeco->Position(), cameraSeconds);
    // The targets are used by position: 0 for the floor, 1 for the shelves and 2 for the bought
    // piece. The list needs all three, and the first room a surface of each kind, or at() throws.
    co_await AskToCover(FloorID, FirstRoom()->EditableFloors().at(0), decosPosition.at(0));
    co_await AskToCover(ShelveID, FirstRoom()->EditableShelves().at(0), decosPosition.at(1));
    co_await AskToFurnish(decosPosition.at(2));

    const auto done = Hud().CurrentDecorationPopup()->CloseButton();
    tutorialController->TurnOnBackground();
    tutorialController->SetButtonFront(done->GetNode());
    co_await AskToTap(Hand::Select, done);
    tutorialController->TurnOffBackground();
    Hud().TurnOffBlockScreen();
    ShowCounters();
    // Takes back the zoom and the focus that were set for decorating.
    Camera().SmoothZoomTo(usualZoom, cameraSeconds);
    LookAtStage(cameraSeconds);
}

Task<> BuyTutorialBlock::AskToCover(Ref<InventoryItemData> material, Ref<EditableWallFloor> surface,
                                    Ref<Node> target) {
    // The wait comes before the card is looked up, because the popup and its cards must be there
    // by then.
    co_await engine::Seconds(1);
    const auto card = CardOf(*material);
    const int materialId = card->GetId();
    surface->ToggleHighlights(true, surface->EditableType());
    surface->SetSelected(true);
    card->SetForceFloor(surface);
    // What ends the drag is the surface wearing the card's material, not the card being let go, so
    // a drop in the wrong place leaves the hint running.
    co_await AskToDrag(card, target, [=] { return surface->CurrenWallpaperID() == materialId; });
    surface->ToggleHighlights(false, surface->EditableType());
    QoAnalytics::SendTutorialEvent("Tutorial_KeyItem_Furniture_Placed");
}

Task<> BuyTutorialBlock::AskToFurnish(Ref<Node> target) {
    const auto freeCells = FirstRoom()->MainTileMap();
    // The piece is looked up once, but the pieces in the house are counted anew at each check,
    // since the answer can turn from true back to false.
    const auto isOut = [piece = DecorationOf(*tutorialBuyItems)] {
        return MirelGameManager::DecorationManager()->SpawnedItemsOnHouse(*piece) > 0;
    };
    freeCells->SetEnabled(true);
    // A piece that is dropped where it does not fit may go back to the list.
    do {
        Camera().Focus(tutorialCenterDeco->Position(), cameraSeconds);
        co_await engine::Seconds(1);
        co_await AskToDrag(CardOf(*tutorialBuyItems), target, isOut);
        // AskToDrag returns as soon as the piece counts as spawned, which may be while it still
        // hangs from the finger. Only after the drop is the count final: it may go from 0 to 1
        // during the drag and back to 0 after a bad drop, and then the loop asks again with a
        // freshly found card.
        co_await engine::While([] { return bool(Placeable::Dragged()); });
    } while (!isOut());
    freeCells->SetEnabled(false);
    // Out of the way of the new piece, and there again after a restart.
    Avatar()->PlaceOutdoors(playerPositionKeepsake->Position());
    PlayerAvatarDragController::AvatarData().SetPosition(Avatar()->GetNode().Position());
}

Task<> BuyTutorialBlock::AskToDrag(Ref<DecorationItem> card, Ref<Node> target, std::function<bool()> isDone) {
    tutorialController->SetButtonFront(card->GetNode());
    target->SetActive(true);
    // The hint runs beside the wait, so the player can drag at any point of its animation. It
    // loops without end, and has to be stopped here.
    engine::Routine hint = Spawn(ShowingHandAnimation(card->GetNode(), target));
    co_await engine::Until(isDone);
    // Stopped before the hand is turned off, or its next round would show the hand again.
    hint.Stop();
    target->SetActive(false);
    tutorialController->TurnOffHand();
    tutorialController->SetButtonBack(card->GetNode());
}

Task<> BuyTutorialBlock::ShowingHandAnimation(Ref<Node> card, Ref<Node> target) {
    const auto cardMiddle = [card] {
        const engine::Bounds area = engine::Rect::Of(*card).ScreenBounds();
        return (area.min + area.max) / 2.0f;
    };
    while (true) {
        // Each round starts from where the card is at that moment, in case the list has moved.
        const auto hand = tutorialController->SetHand(Hand::Select, cardMiddle(), true);
        tutorialController->ResizeBackground(static_cast<int>(dragWindow.x), static_cast<int>(dragWindow.y));
        co_await engine::Seconds(0.5);
        // The hand's own animation plays for half a second and is then frozen, so that the hand
        // keeps one pose while it travels.
        hand->GetComponent<engine::Animator>()->SetSpeed(0);
        const Vec2 start = hand->Position();
        // Adding the frame time makes the trip last about one second at any frame rate. Smoothstep
        // eases both ends: a share of 0.25 gives about 0.16 of the way, 0.5 gives half, and 0.75
        // about 0.84.
        for (float share = 0; share < 1; share += engine::Time::Delta()) {
            // The target lies in the world and the hand on the screen, so the end point is worked
            // out in each frame and stays right while the camera moves.
            const Vec2 end = engine::Camera::Main()->WorldToScreen(target->Position());
            // The window goes with the hand.
            hand->GetComponent<HandMaskUI>()->UpdatePosition(
                Vec3(glm::mix(start, end, glm::smoothstep(0.0f, 1.0f, share)), 0));
            co_await engine::NextFrame();
        }
        co_await engine::Seconds(0.5);
    }
}

Task<> BuyTutorialBlock::LevelUp() {
    const auto currencies = MirelGameManager::CurrencyController();
    const int level = currencies->Level();
    // Just enough to fill the current level: if it takes 100 and the player has 30, 70 are added.
    const int missing = currencies->CurrentExpPerLevel() - currencies->Experience()->Amount();
    currencies->AddTo(CurrencyType::Exp, missing, mirelPosition->Position(), "WorldUI");
    co_await engine::Seconds(1.5);
    // Compares with the level read before the experience was added, so it also passes if the rise
    // came during the pause above.
    co_await engine::Until([=] { return currencies->Level() > level; });

    const auto popup = Hud().CallModalPopupWithName("PlayerLevelUpBFD", false).As<PlayerLevelUpPopup>();
    QoAnalytics::SendTutorialEvent("Tutorial_LevelUp");
    // This is the level from before the rise, which is 0 if nothing else has raised it since
    // SetStartingAmounts.
    popup->SetPlayerLevel(level);
    co_await AskToAccept(popup, 2, Hand::Select, acceptWindow);
}

void BuyTutorialBlock::EndTutorial() {
    // Has to come first, because the placing and saving below rely on the step being finished.
    Finish();
    // From now on the rooms use their main maps, and write to the save.
    for (const auto room : PlayersRooms()) {
        for (const auto item : room->PlaceablesInRoom()) {
            // Each piece is cleared and placed again so that it is entered in the map now in use.
            // The layout is saved after the inner loop, when all pieces of the room are in.
            item->ResetPlaced();
            item->PlaceAfterMoved(false);
        }
        room->LayoutConfig()->SavePlaceables();
    }
    // Wallpapers are saved apart from the pieces, and just for the first room, where AskToCover
    // had them put on.
    for (const auto surface : FirstRoom()->Surfaces()) {
        surface->SaveCurrentWallpaper();
    }
}

} // namespace trovelle
