#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/compacts/areas/CompactGridUnlockable.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

/// The scene of a first visit: the player taps the closed compact, its key opens it, and the owner and the
/// avatar jump in. It plays until it has once been watched to its end.
class OpeningSequence : public Component {
    void Start() override;
    void TriggerOpening();
    Task<> OpeningAnimationAsync(Ref<CompactData> myCompact);

    void CloseHouse();
    void GatherAtTheDoor();
    void MakeWayAtTheDoor();
    Task<> AskForTap();
    void JumpIn();
    void MoveIn();

    std::string charID;
    Ref<Node> mirelPosition;
    Ref<Node> playerPosition;
    Ref<Node> centerPoint;
    Ref<engine::ParticleSystem> particleTap;
    std::string SFX_TapSet;
    Ref<EditableRoom> editableRoom;
    Ref<InventoryItemData> selectedCompactKeyItem;

    /// Empty when the owner is not in the zone; the scene then plays without.
    Ref<NeighborInteractionController> mirelController;

    DESCRIBED(OpeningSequence);
};

namespace {

constexpr float startDelaySeconds = 0.05f;
constexpr float focusSeconds = 0.25f;
// A closed compact is taller than its room: the view draws back and rises to show it whole, since at the
// zone's own view its top is cut off on every screen.
constexpr Vec3 wholeHouseOffset{0, 0.8f, 0};
constexpr float wholeHouseZoom = 4.6f;
constexpr int frontOrder = 200;
constexpr Vec3 tapOffset{-0.25f, 1.7f, 0};
constexpr Vec2 tapWindow{300, 300};
constexpr float jumpHeight = 2;
constexpr float jumpSeconds = 0.5f;
// From the room's front corner.
constexpr Vec3 ownerLanding{-0.192f, 2.176f, 0};
constexpr Vec3 avatarLanding{-0.943f, 1.617f, 0};

MainHudController& Hud() {
    return *MirelGameManager::MainHud();
}

PlayerAvatarDragController& Avatar() {
    return *MirelGameManager::UserCharactersManager()->PlayerAvatar();
}

// Each waits on its mark. One that stood in the room would be hidden with the room's open set.
void StandAt(CharacterDragingController& character, Ref<Node> place, CharacterOrientation facing) {
    character.GetNode().SetParent(place);
    character.PlaceOutdoors(place->Position());
    character.CharacterActivityController()->SetOrientation(facing);
    character.SetSorting("Furniture", frontOrder);
}

using StandingRoom::FeetOf;

void Jump(CharacterDragingController& character, Vec3 landing) {
    character.SetSorting("OverUI", frontOrder);
    character.CharacterActivityController()->SetAnimationJump(landing, jumpHeight, jumpSeconds, {}, false);
}

void ForEachGrid(void (CompactGridUnlockable::*action)()) {
    for (const auto grid : engine::FindAllInScene<CompactGridUnlockable>(engine::Inactive::Include)) {
        ((*grid).*action)();
    }
}

} // namespace

DESCRIBE(OpeningSequence, Component) {
    type.Field("charID", &OpeningSequence::charID).Required();
    type.Field("mirelPosition", &OpeningSequence::mirelPosition).Required();
    type.Field("playerPosition", &OpeningSequence::playerPosition).Required();
    type.Field("centerPoint", &OpeningSequence::centerPoint).Required();
    type.Field("particleTap", &OpeningSequence::particleTap).Required();
    type.Field("SFX_TapSet", &OpeningSequence::SFX_TapSet).Names(engine::AssetKind::Sound);
    type.Field("editableRoom", &OpeningSequence::editableRoom).Required();
    type.Field("selectedCompactKeyItem", &OpeningSequence::selectedCompactKeyItem).Required();
}

void OpeningSequence::Start() {
    MirelGameManager::WaitInitilized(startDelaySeconds, {this, &OpeningSequence::TriggerOpening});
    // The curtain begins to lift before the game is ready, and must not show the inside.
    const auto compact = MirelGameManager::CompactZonesManager()->GetCompactDataByNeighborID(charID);
    if (compact && !compact->HasBeenSeen()) {
        editableRoom->ToggleOpenSet(false, false);
    }
}

void OpeningSequence::TriggerOpening() {
    const auto compact = MirelGameManager::CompactZonesManager()->GetCompactDataByNeighborID(charID);
    if (compact && !compact->HasBeenSeen()) {
        Spawn(OpeningAnimationAsync(compact));
    }
}

Task<> OpeningSequence::OpeningAnimationAsync(Ref<CompactData> myCompact) {
    // A zone switch ends by showing the buttons.
    co_await engine::Until([] { return !MirelGameManager::Instance()->IsChangingZone(); });
    const auto camera = MirelGameManager::CameraController();
    camera->Focus(centerPoint->Position() + wholeHouseOffset, focusSeconds);
    camera->SmoothZoomTo(wholeHouseZoom, focusSeconds);
    CloseHouse();
    co_await engine::Seconds(0.5);
    GatherAtTheDoor();
    co_await engine::Seconds(1.5);
    co_await AskForTap();
    editableRoom->ToggleOpenSet(true, true, selectedCompactKeyItem->Icon());
    co_await engine::Seconds(8);
    camera->Focus(centerPoint->Position(), jumpSeconds);
    JumpIn();
    co_await engine::Seconds(3);
    Hud().DoTransition(false, false);
    co_await engine::Seconds(1.5);

    // The owner only takes up a behaviour in a compact that has been seen.
    myCompact->SaveDataStatus().hasBeenSeen = true;
    MoveIn();
    co_await engine::Seconds(2);
    Hud().DoTransition(true, false);
    Hud().EnableInteraction();
    ForEachGrid(&CompactGridUnlockable::OpeningSequenceEnded);
    myCompact->SaveProgress();
}

void OpeningSequence::CloseHouse() {
    Hud().HideAllButtons();
    Hud().TurnOnBlockScreen();
    ForEachGrid(&CompactGridUnlockable::OpeningSequenceRunning);
    editableRoom->LayoutConfig()->ResetRoom();
    editableRoom->ToggleOpenSet(false, false);
    editableRoom->SetCompactReadyOpen();
}

void OpeningSequence::GatherAtTheDoor() {
    mirelController = MirelGameManager::NeighborsManager()->GetNeighborController(charID);
    if (mirelController) {
        mirelController->GenerateMainActivity();
        StandAt(*mirelController, mirelPosition, CharacterOrientation::FrontRight);
    } else {
        Log::Info("mirel char not found");
    }
    StandAt(Avatar(), playerPosition, CharacterOrientation::FrontLeft);
    MakeWayAtTheDoor();
}

// A neighbour who found no spot in the zone stands where they were left, which may be the owner's mark, and
// one whose spot lies beside the door may be in the owner's way: they step aside, off any spot, to the
// nearest free point in sight rather than be drawn in the owner or the avatar. They take up a spot again once
// the house is open.
void OpeningSequence::MakeWayAtTheDoor() {
    std::vector<Ref<NeighborInteractionController>> present;
    for (const auto& neighbor : MirelGameManager::NeighborsManager()->Neighbors()) {
        if (neighbor && neighbor->IsAbout() && neighbor->GetNode().ActiveInHierarchy()) {
            present.push_back(neighbor);
        }
    }
    for (const auto& neighbor : present) {
        if (neighbor == mirelController) {
            continue;
        }
        std::vector<Vec2> others{FeetOf(Avatar())};
        for (const auto& other : present) {
            if (other != neighbor) {
                others.push_back(FeetOf(*other));
            }
        }
        const Vec2 feet = FeetOf(*neighbor);
        if (StandingRoom::IsClear(feet, others)) {
            continue;
        }
        if (neighbor->IsOnFurniture()) {
            neighbor->GenerateMainActivity();
        }
        neighbor->PlaceOutdoors(StandingRoom::NearestFreeBeside(feet, others));
    }
}

Task<> OpeningSequence::AskForTap() {
    const Vec3 point = centerPoint->Position() + tapOffset;
    const auto hints = MirelGameManager::TutorialController();
    hints->PointAt(MirelTutorialController::HandsType::Down, centerPoint, tapOffset, tapWindow);
    particleTap->GetNode().SetPosition(point);
    particleTap->Play();
    co_await engine::Seconds(0.5);
    co_await engine::Until([] { return engine::Input::Held(); });

    hints->ShowCanvas(false);
    particleTap->SetActive(false);
    PlaySound(SFX_TapSet);
    editableRoom->ClosedTap();
}

void OpeningSequence::JumpIn() {
    const Vec3 corner = editableRoom->GetNode().Position();
    if (mirelController) {
        Jump(*mirelController, corner + ownerLanding);
    }
    Jump(Avatar(), corner + avatarLanding);
    PlayerAvatarDragController::AvatarData().SetPosition(corner + avatarLanding);
}

void OpeningSequence::MoveIn() {
    Avatar().ClearRoomArea();
    Avatar().SetCurrentRoom(editableRoom);
    // A placeholder may be holding the very centre.
    Avatar().Place(editableRoom->RoomCenterPos());
    PlayerAvatarDragController::AvatarData().SetPosition(Avatar().GetNode().Position());
    MirelGameManager::NeighborsManager()->ReloadNeighborsBehaviours();
    Hud().TurnOffBlockScreen();
    Hud().ShowAllButtons();
}

} // namespace trovelle
