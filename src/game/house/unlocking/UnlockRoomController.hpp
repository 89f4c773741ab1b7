#pragma once

#include "game/house/unlocking/RoomsManager.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

class NStoreObject;
class ProductObject;

/// Stands where a room of the house will be. It shows how far that room has come, sells it, times its repair
/// by the device's clock, and finally makes way for it.
class UnlockRoomController : public Component {
public:
    Ref<RoomInventoryData> Room() const { return room; }
    RoomsManager::RoomData RoomData() const;

    void CheckStatusOfRoom();
    /// Buys the room and starts its repair. A player who cannot pay is taken to the store.
    void Purchase();

    void OnClickRepair();
    void OnClickWatchAd();
    void OnClickDone();

    void Validate(engine::Problems& problems) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> WaitForData();
    Ref<ProductObject> GetProduct() const;
    /// Shows one of the four displays, or none.
    void Show(Ref<Node> display);
    void ShowOffer();
    void SwitchEditMove(bool editing);

    void StartUnlock();
    void SetTimer(engine::DateTime start, double seconds);
    void StartRepair();
    Task<> RunTimerToUnlock();
    void RepairRoom();
    void InstantiateRoom();

    Ref<RoomInventoryData> room;
    Ref<NStoreObject> store;
    /// The activity of the finished room.
    int roomIdReference = 0;
    Ref<Node> locked;
    Ref<engine::Text> playerLevelRequiredText;
    Ref<Node> repair;
    Ref<Node> alert;
    Ref<engine::Text> costText;
    Ref<Node> timer;
    Ref<engine::Text> timerText;
    Ref<engine::Image> fillTimer;
    Ref<Node> ad;
    Ref<Node> done;
    /// The building before and after its repair.
    Ref<Node> derelict;
    Ref<Node> repaired;

    engine::Routine countdown;

    DESCRIBED(UnlockRoomController);
};

} // namespace trovelle
