#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"
#include "support/Fingers.hpp"

namespace trovelle {

using Item = PlaceableDecorationItemController;

/// Decoration ids, with their footprints.
namespace piece {
constexpr int sofa = 1001;     // 1 x 3
constexpr int chair = 1002;    // 1 x 1
constexpr int lamp = 1005;     // 1 x 1, priority 1
constexpr int rug = 1007;      // 3 x 3
constexpr int window = 1009;   // 2 x 2, wall
constexpr int wreath = 13010;  // 1 x 1, wall
constexpr int teddy = 1011;    // 1 x 1, stackable
constexpr int counter = 2004;  // 1 x 2, carries things
constexpr int table = 2005;    // 2 x 2, carries things
constexpr int bigLamp = 21004; // priority 3
} // namespace piece

/// Two rooms and a plot, loaded and in edit mode, with a finger to furnish them.
class House : public testing::Test {
protected:
    void SetUp() override { Boot(); }

    void Boot(bool load = true) {
        FinishTutorial(true);
        engine::Scenes::Open("rooms/TestHouse");
        support::RunFrames();
        // Or it would follow the finger to the screen's edges.
        MirelGameManager::CameraController()->SetInteractable(false);
        manager = DecorationManager::Instance();
        west = manager->GetRoomInHouse("TestRooms:West");
        east = manager->GetRoomInHouse("TestRooms:East");
        plot = manager->GetRoomInWorld("TestRooms:Plot");
        for (const auto room : load ? manager->AllRooms() : DecorationManager::Rooms()) {
            Load(room);
        }
        manager->BeginDecorating();
    }

    /// A clean quit, in edit mode.
    void Restart(bool load = true) {
        SaveManager::Serialize();
        engine::Runtime::Shutdown();
        Boot(load);
    }

    /// A death just after the save's timer has run, with the edits since the last layout write unsaved.
    void Kill() {
        SaveManager::Serialize();
        engine::Runtime::Reset();
        Boot();
    }

    static void FinishTutorial(bool finished) {
        for (const TutorialKeys key : {TutorialKeys::Buy, TutorialKeys::End}) {
            TutorialManager::SetState(key, TutorialBlockStateType::Finished, finished);
        }
    }

    static void Load(Ref<EditableRoom> room) { room->Spawn(room->LayoutConfig()->LoadRoom(true)); }

    Ref<Item> Put(int id, Vec2i cell, int orientation = 0) {
        return west->LoadSinglePlaceable(west->RecordOf({id, cell, orientation}), playerOwnerId,
                                         AceptableMask::Player, false);
    }

    Ref<Item> PutOn(Ref<Item> carrier, int id, Vec2i cell) {
        const Ref<Item> item = carrier->CurrentRoom()->CreateItem(id);
        item->StackPlace(carrier->StackManager(), Vec3i(cell, 0));
        return item;
    }

    int InUse(int id) const {
        return manager->SpawnedItemsOnHouse(*DecorationItemsDatabase::GetItemByID(id));
    }

    static Vec2 OnScreen(Vec2 world) { return engine::Camera::Main()->WorldToScreen(world); }

    static Vec2 GripOf(Ref<Item> item) { return OnScreen(item->Collider()->WorldBounds().Center()); }

    /// Picks up whatever is at the item's grip, and holds it with its anchor at the point.
    void Carry(Ref<Item> item, Vec2 world) {
        support::Press(GripOf(item));
        support::MoveTo(GripOf(item) + Vec2(0, 40));
        support::MoveTo(OnScreen(world - Vec2(manager->CellOffsetPos())), 2);
    }

    void Drag(Ref<Item> item, Vec2 world) {
        Carry(item, world);
        support::Release();
        support::RunFrames();
    }

    static Vec2 Middle(Ref<EditableRoom> room, Vec2i cell) {
        return room->Grid()->CellCenterWorld(Vec3i(cell, 0));
    }

    Ref<DecorationManager> manager;
    Ref<EditableRoom> west;
    Ref<EditableRoom> east;
    Ref<EditableRoom> plot;
};

} // namespace trovelle
