/*
 * Stands in a room as the ghost of a locked element until the real furniture replaces it. InitData
 * has to come first: it claims the cells, places and sorts the ghost, and listens for experience
 * and levels, which turn the locked look into the ready one. A click then starts UnlockTask, which
 * hides the HUD, plays the close-up and opens a popup. Once that has left the stack, LoadPlaceable
 * gives and places the pieces, raises onFinishUnlock and destroys the node.
 */
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/house/compacts/elements/CompactUnlockablesManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/sprites/CenteredSpriteNumber.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

constexpr float cameraSeconds = 0.5f;
constexpr float closeZoom = 2.25f;
constexpr float usualZoom = 3.25f;
constexpr Vec3 focusOffset{0, 0.25f, 0};
// The two waits follow each other, so the popup opens 1.8 seconds after the click; the camera's
// half second lies within the first.
constexpr double chargeSeconds = 0.8;
constexpr double burstSeconds = 1;
// A ghost needing more levels than this is drawn at a fraction of its alpha.
constexpr int nearLevels = 1;
constexpr float farAlpha = 0.4f;

// Goes down through the stacks: a table with two lamps on it adds three items.
void Grant(const PlaceableData& record) {
    DecorationItemsDatabase::GetItemByID(record.id)->InventoryItemData()->AddAmount(1);
    for (const PlaceableData& stacked : record.stackedPlaceables) {
        Grant(stacked);
    }
}

} // namespace

DESCRIBE(UnlockableElementGrid, Component) {
    type.Field("discoverIcon", &UnlockableElementGrid::discoverIcon).Required();
    type.Field("sortings", &UnlockableElementGrid::sortings);
    type.Field("badge", &UnlockableElementGrid::badge);
    type.Field("levelText", &UnlockableElementGrid::levelText).Required();
    type.Field("locked", &UnlockableElementGrid::locked).Required();
    type.Field("unlocked", &UnlockableElementGrid::unlocked).Required();
}

void UnlockableElementGrid::InitData(const CompactData::UnlockableData& element,
                                     Ref<CompactUnlockablesManager> manager,
                                     Ref<PlaceableDecorationItemData> item) {
    // Only the address is kept, so the element must stay in its place in the compact's data while
    // the placeholder lives.
    data = &element;
    controller = manager;
    const auto room = controller->EditableRoom();
    const std::vector<PlaceableData> records = Records();
    for (const PlaceableData& record : records) {
        // The children's cells are claimed under the main item's type too. The claims are held
        // until LoadPlaceable releases them.
        claims.push_back(room->TakeArea(controller->GetAreaData(record), item->PlaceableType(), true));
    }

    // Records puts the element's own record before those of its children, so there is always a
    // front one.
    const PlaceableData& piece = records.front();
    GetNode().SetPosition(piece.position);
    room->SetPlaceableParent(GetNode(), item->PlaceableType());
    SetSorting(controller->GetAreaData(piece));
    levelText->SetNumber(element.levelRequired);
    if (CompactUnlockablesManager::GetFlipItem(piece)) {
        GetNode().Children().front()->SetLocalScale({-1, 1, 1});
        // The number is mirrored back.
        Node& number = levelText->GetNode();
        // Multiplying keeps the number's own size: a scale of 0.5 becomes -0.5, which the mirrored
        // parent turns back.
        number.SetLocalScale(number.LocalScale() * Vec3(-1, 1, 1));
    }

    // Called once by hand, because the level may be high enough already, with no event to come.
    OnUpdateXp();
    const auto currencies = MirelGameManager::CurrencyController();
    currencies->AddListener({this, &UnlockableElementGrid::OnUpdateXp});
    currencies->onLevelUp.Add(this, &UnlockableElementGrid::OnUpdateXp);
    // Its ready sign takes taps too, and must not catch those meant for the furniture being arranged.
    DecorationManager::Instance()->SwitchEditMode.Add(this, [this](bool editing) {
        for (const auto collider : GetComponentsInChildren<engine::Collider>(engine::Inactive::Include)) {
            collider->SetEnabled(!editing);
        }
    });
}

std::vector<PlaceableData> UnlockableElementGrid::Records() const {
    const EditableRoom& room = *controller->EditableRoom();
    std::vector<PlaceableData> records{data->data.RecordIn(room)};
    for (const CompactData::Piece& child : data->childrenElements) {
        records.push_back(child.RecordIn(room));
    }
    return records;
}

void UnlockableElementGrid::SetSorting(const CellBox& itemArea) {
    // The last cell inside the area along x, hence the minus one: an origin of 4 and a width of 3
    // give 6. If that cell's order is 10, the groups get 11 and the badge 12.
    const Vec3i rightCorner = itemArea.origin + Vec3i(itemArea.size.x - 1, 0, 0);
    const int order = controller->EditableRoom()->SortingOrderOf(rightCorner) + 1;
    for (const auto group : sortings) {
        group->SetSortingOrder(order);
    }
    // Over the player's furniture or a sleeper before the ghost, a badge would claim what is not its own.
    if (badge) {
        badge->SetSorting("Furniture", order + 1);
    }
}

void UnlockableElementGrid::OnUpdateXp() {
    const int level = MirelGameManager::CurrencyController()->Level();
    // Readiness goes one way, so the looks are swapped once, however many events follow.
    if (!readyToUnlock && level >= data->levelRequired) {
        readyToUnlock = true;
        locked->SetActive(false);
        unlocked->SetActive(true);
    }
    ShowNearness(level);
}

void UnlockableElementGrid::ShowNearness(int level) {
    // The alphas are collected once, before the first dimming. Read again later, a dimmed value
    // would become the base, and a ghost would fade from 1 to 0.4 to 0.16.
    if (lockedPictures.empty()) {
        for (const auto picture :
             locked->GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include)) {
            lockedPictures.emplace_back(picture, picture->GetColor().a);
        }
    }
    // At level 5, a ghost for level 6 keeps its alpha, while one for level 7 is dimmed, so that
    // 0.5 becomes 0.2.
    const bool isNear = data->levelRequired - level <= nearLevels;
    for (const auto& [picture, alpha] : lockedPictures) {
        picture->SetAlpha(isNear ? alpha : alpha * farAlpha);
    }
}

void UnlockableElementGrid::OnPointerClick(engine::PointerEvent&) {
    if (readyToUnlock && !isUnlocking && !DecorationManager::Instance()->IsEditingModeOn()) {
        // Set before the task is spawned, so that another click during the sequence starts
        // nothing.
        isUnlocking = true;
        Spawn(UnlockTask());
    }
}

Task<> UnlockableElementGrid::UnlockTask() {
    onStartUnlock.Raise();
    const auto hud = MirelGameManager::MainHud();
    hud->DisableInteraction();
    hud->ToggleHud(false);
    // The block screen covers only the effect. The HUD and its interaction stay off until
    // LoadPlaceable, which runs when the popup has left the stack.
    hud->TurnOnBlockScreen();
    if (const auto animator = unlocked->GetComponent<engine::Animator>()) {
        animator->Play("Tap");
    }
    PlaySound("SFX_HeartParticle2");
    MirelGameManager::CameraController()->Focus(GetNode().Position() + focusOffset, cameraSeconds);
    MirelGameManager::CameraController()->SmoothZoomTo(closeZoom, cameraSeconds);
    co_await engine::Seconds(chargeSeconds);
    PlaySound("powerup_02");
    co_await engine::Seconds(burstSeconds);

    hud->TurnOffBlockScreen();
    const auto popup = hud->CallModalPopupWithName("UnlockKeyItemBFD", false).As<UnlockedItemsMirelBFD>();
    const auto piece = DecorationItemsDatabase::GetItemByID(data->data.id);
    popup->SetSprite(discoverIcon, Localization::Get(piece->InventoryItemData()->DataName()));
    // The element stays locked in the data while the popup is open; the unlocking itself waits for
    // this event.
    popup->onLeftStack.Add(this, [this] { Spawn(LoadPlaceable()); });
    onUnlock.Raise(popup);
}

// The close-up was centred on the piece before the HUD came back, and may leave the avatar under a button of
// it: the view eases back out as far aside as it must to show the avatar and the gift's box whole or not at
// all, with the piece still in sight.
void UnlockableElementGrid::ReturnFromCloseUp() const {
    const auto camera = MirelGameManager::CameraController();
    camera->SmoothZoomTo(usualZoom, cameraSeconds);
    const Vec2 aim = camera->Aim().position;
    const Vec2 piece(GetNode().Position());
    // A box without size: only the piece's own point has to stay in sight.
    const engine::Bounds shown{piece, piece};
    // Where no settled view is found, the camera keeps its present aim and just zooms out.
    camera->Focus(PlayerView::SettledAt(aim, shown, usualZoom).value_or(aim), cameraSeconds);
}

Task<> UnlockableElementGrid::LoadPlaceable() {
    // The compact's rewards may open a screen, and the stack is still busy with the last one.
    co_await engine::EndOfFrame();
    ReturnFromCloseUp();
    MirelGameManager::MainHud()->ToggleHud(true);
    MirelGameManager::MainHud()->EnableInteraction();

    // All in one frame, so that no save holds the element without its furniture.
    data->status->isUnlocked = true;
    // The ghost's claims go first, or its own cells would still be taken when the real pieces are
    // loaded into them.
    for (CellClaim& claim : claims) {
        claim.Release();
    }
    for (const PlaceableData& record : Records()) {
        Grant(record);
        controller->EditableRoom()->LoadSinglePlaceable(record, playerOwnerId, AceptableMask::Player, true);
    }
    // Until the tutorial's restoration has finished, the layout is not saved here.
    if (MirelTutorialController::RestorationFinished()) {
        controller->RoomLayout()->SavePlaceables();
    }
    // The manager's SaveProgress listens to this, so the element is already marked as unlocked and
    // its furniture loaded when the compact is saved. The node is destroyed last, after the
    // listeners have run.
    onFinishUnlock.Raise();
    GetNode().Destroy();
}

} // namespace trovelle
