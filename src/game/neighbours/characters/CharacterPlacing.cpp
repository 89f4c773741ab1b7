#include "engine/base/Random.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Grid.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/scene/Time.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {
namespace {

constexpr float recheckDistance = 0.075f;
constexpr float hoverRadius = 0.15f;
constexpr double secondsBetweenHoverSounds = 0.15;
/// In front of whatever else has the same sorting order.
constexpr float depth = -0.01f;

bool Welcomes(Ref<EditableRoom> room) {
    return room && room->GetNode().ActiveInHierarchy() && room->LayoutConfig()->CanTakeRoom(playerOwnerId);
}

/// The current room first, and then those of the house.
DecorationManager::Rooms RoomsToTry(Ref<EditableRoom> current, bool random) {
    auto rooms = DecorationManager::Instance()->RoomsInHouse();
    std::erase(rooms, current);
    if (random) {
        engine::Random::Shuffle(rooms);
    }
    rooms.insert(rooms.begin(), current);
    std::erase_if(rooms, std::not_fn(Welcomes));
    return rooms;
}

} // namespace

void CharacterDragingController::SetCurrentRoom(Ref<EditableRoom> room) {
    currentRoom = room;
    Log::Info("End Switch Current Room {}", room ? room->Name() : "");
}

void CharacterDragingController::SetSorting(const std::string& layer, int order) {
    GetComponent<engine::SortingGroup>()->SetSorting(layer, order);
}

Vec2 CharacterDragingController::Feet() const {
    return Vec2(GetNode().Position()) + toFeet;
}

// A seat hangs over the cells behind its piece, which may be free: let go there, the character would stand
// behind the piece. The middle of the piece's nearest cell holds no floor to stand on.
Vec2 CharacterDragingController::SeatPoint() const {
    const Vec2 seat(GetNode().Position());
    const auto piece =
        currentPivot ? currentPivot->GetComponentInParent<PlaceableDecorationItemController>() : nullptr;
    if (!piece || !piece->Placed() || piece->IsStacked() || !piece->CurrentRoom()) {
        return seat;
    }
    const auto grid = piece->CurrentRoom()->Grid();
    const auto cells = piece->ItemArea().Cells();
    const auto distance = [&](Vec3i cell) { return glm::distance(Vec2(grid->CellCenterWorld(cell)), seat); };
    return Vec2(grid->CellCenterWorld(*std::ranges::min_element(cells, {}, distance)));
}

void CharacterDragingController::Move(Vec2 point) {
    if (prevPositionCheck && glm::distance(*prevPositionCheck, point) <= recheckDistance) {
        return;
    }
    prevPositionCheck = point;
    CheckRoomInPos(point);
    // As on the drop, a seat only counts where the character cannot stand.
    const bool isFree = currentRoom && currentRoom->FollowPlaceable(itemArea, point, placeableType);
    const auto placer = isFree ? nullptr : PlacerNear(point, hoverRadius);
    if (!placer || !placer->CanTakePlacer(playerOwnerId) || !CanInteractFurniture(*placer)) {
        StopInteractAnim();
        return;
    }
    if (currentRoom) {
        currentRoom->ClearPreviousArea();
    }
    Hover(placer);
}

void CharacterDragingController::CheckRoomInPos(Vec2 point) {
    const auto surface = engine::Physics::OverlapPoint(point, {"Floor", "Walls"});
    const auto room = surface ? surface->GetComponentInParent<EditableRoom>()
                              : DecorationManager::Instance()->GetClosetRoom(Vec3(point, 0));
    if (room == currentRoom || !Welcomes(room)) {
        return;
    }
    if (currentRoom) {
        currentRoom->ClearPreviousArea();
    }
    currentRoom = room;
}

Ref<ActivityBasePlacer> CharacterDragingController::PlacerNear(Vec2 point, float radius) const {
    constexpr Vec2 cornerToMiddle{0, 0.2f};
    if (currentRoom) {
        point = Vec2(currentRoom->CornerOf(currentRoom->CellAt(point))) + cornerToMiddle;
    }
    return ActivityBasePlacer::At(point, radius);
}

void CharacterDragingController::Hover(Ref<ActivityBasePlacer> placer) {
    if (placer == prevInteraction) {
        return;
    }
    StopInteractAnim();
    prevInteraction = placer;
    placer->InteractWithCharacter();
    if (engine::Time::Now() >= prevSoundTime + secondsBetweenHoverSounds) {
        prevSoundTime = engine::Time::Now();
        PlaySound("SFX_Item_Drag");
    }
}

void CharacterDragingController::StopInteractAnim() {
    if (const auto placer = std::exchange(prevInteraction, nullptr)) {
        placer->StopInteractionAnim();
    }
}

void CharacterDragingController::OnPlace(Vec2 point) {
    StopInteractAnim();
    CheckRoomInPos(point);
    if (currentRoom) {
        currentRoom->ClearPreviousArea();
    }
    // Free floor first: a seat is taken only where the character cannot stand. Floor behind a piece, where
    // the piece would hide the legs, counts only when there is no floor in sight nearby.
    if (CanBePlaced(point)) {
        if (!PlaceInSight(point)) {
            Place(point);
        }
    } else if (CheckFurniture(point)) {
        return;
    } else if (!PlaceInSight(point) && !PlaceOnAvailableCell(false, false) &&
               !PlaceOnAvailableCell(false, true)) {
        PlaceOutdoors(point);
    }
    PlaySound("sfx_furniture_placing");
}

// Whether something stands on a cell just before this one, nearer the front corner (0, 0), and so over the
// legs of whoever stands here; or whether a seat that someone has taken, seen from behind, is next to it: its
// back is drawn over the sitter and so over whoever stands beside it, as a bed's headboard is.
bool CharacterDragingController::IsBehindSomething(const EditableRoom& room, Vec3i cell) const {
    for (const Vec3i before : {cell - Vec3i(1, 1, 0), cell - Vec3i(1, 0, 0), cell - Vec3i(0, 1, 0)}) {
        if (before.x >= 0 && before.y >= 0 &&
            !room.CanTakeArea(Footprint(before, gridSize), PlaceableType::Floor)) {
            return true;
        }
    }
    const CellBox around{cell - Vec3i(1, 1, 0), Vec3i(gridSize + Vec2i(2), 1)};
    const auto isNear = [&](const Vec3i pieceCell) { return around.Contains(pieceCell); };
    const auto hidesNeighbours = [](const auto& spot) { return spot->DrawsBackOverSitter(); };
    return std::ranges::any_of(room.PlaceablesInRoom(), [&](const auto& piece) {
        return piece->Placed() && std::ranges::any_of(piece->ItemArea().Cells(), isNear) &&
               std::ranges::any_of(piece->Pivots(), hidesNeighbours);
    });
}

// The nearest free cell around the point that nothing stands before, those nearer the front first.
bool CharacterDragingController::PlaceInSight(Vec2 point) {
    constexpr int farthest = 3;
    if (!currentRoom) {
        return false;
    }
    const Vec3i under = currentRoom->CellAt(point);
    for (int ring = 0; ring <= farthest; ++ring) {
        std::vector<Vec3i> cells;
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) == ring) {
                    cells.push_back(under + Vec3i(dx, dy, 0));
                }
            }
        }
        std::ranges::stable_sort(cells, {}, [](Vec3i cell) { return cell.x + cell.y; });
        for (const Vec3i cell : cells) {
            if (cell.x >= 0 && cell.y >= 0 &&
                currentRoom->CanTakeArea(Footprint(cell, gridSize), placeableType) &&
                !IsBehindSomething(*currentRoom, cell) && PlaceInCell(currentRoom, cell)) {
                UpdatePosition();
                return true;
            }
        }
    }
    return false;
}

bool CharacterDragingController::CanBePlaced(Vec2 point) {
    for (const auto& room : RoomsToTry(currentRoom, false)) {
        if (room->CanTakeArea(Footprint(room->CellAt(point), gridSize), placeableType)) {
            currentRoom = room;
            return true;
        }
    }
    return false;
}

void CharacterDragingController::Place(Vec2 point) {
    claim.Release();
    if (!currentRoom) {
        CheckRoomInPos(point);
    }
    if (currentRoom && PlaceInCell(currentRoom, currentRoom->CellAt(point))) {
        return;
    }
    Log::Info("Position ({}, {}) is not available", point.x, point.y);
    PlaceOutdoors(point);
    PlaceOnAvailableCell(false, false);
}

bool CharacterDragingController::PlaceInCell(Ref<EditableRoom> room, Vec3i cell) {
    const CellBox area = Footprint(cell, gridSize);
    if (!room->CanTakeArea(area, PlaceableType::Floor)) {
        return false;
    }
    LeaveSpot();
    currentRoom = room;
    itemArea = area;
    claim = room->TakeArea(area, placeableType);
    room->SetPlaceableParent(GetNode(), placeableType);

    const Vec2 feet = Vec2(room->CornerOf(cell)) - toFeet;
    GetNode().SetPosition(Vec3(feet - toFeet, depth));
    SetSorting("Furniture", room->SortingOrderOf(cell + Vec3i(gridSize.x - 1, 0, 0)));
    PlaceVFX(feet);
    return true;
}

bool CharacterDragingController::PlaceOnAvailableCell(bool random, bool searchCenter) {
    claim.Release();
    for (const auto& room : RoomsToTry(currentRoom, random)) {
        const auto area = searchCenter
                              ? room->GetAvailablePositionForPlaceable(itemArea, placeableType)
                              : room->GetClosetsPositionForPlaceable(itemArea, placeableType, Feet());
        if (area && PlaceInCell(room, area->origin)) {
            UpdatePosition();
            return true;
        }
    }
    return false;
}

void CharacterDragingController::PlaceOutdoors(Vec2 feet) {
    claim.Release();
    LeaveSpot();
    GetNode().SetPosition(Vec3(feet - toFeet, depth));
    SetSorting("Furniture", Scenery::SortingOrderAt(feet.y));
}

void CharacterDragingController::PlaceVFX(Vec2 point) {
    MirelGameManager::ParticlesManager()->PlayParticleNotPlaying("VFX_Land", point);
}

void CharacterDragingController::PlaceWhenReady() {
    if (IsDragging()) {
        return;
    }
    Log::Info("PLACE WHEN READY");
    if (GetNode().ActiveInHierarchy()) {
        StartRoutine(PlacingWhenReady());
    } else {
        PlaceOnAvailableCell(false, false);
    }
}

Task<> CharacterDragingController::WaitForRooms() {
    co_await engine::Until([] { return *MirelGameManager::ReadyInitialized; });
    co_await MirelGameManager::Instance()->WaitForHouseFurniture();
    co_await engine::NextFrame();
}

Task<> CharacterDragingController::PlacingWhenReady() {
    co_await WaitForRooms();
    if (isGrabbed || isOnFurniture) {
        co_return;
    }
    claim.Release();
    if (CanBePlaced(Feet())) {
        Place(Feet());
        UpdatePosition();
    } else if (!CheckFurniture(Feet()) && !StepAsideInSight(Feet())) {
        PlaceOnAvailableCell(false, true);
    }
}

// A piece set down where the character stood: the nearest floor in sight, rather than the free cell nearest
// the room's middle, which may lie just behind that piece or another.
bool CharacterDragingController::StepAsideInSight(Vec2 feet) {
    CheckRoomInPos(feet);
    return PlaceInSight(feet);
}

} // namespace trovelle
