#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A place that draws a resting camera onto its target, and announces the visit.
/// Its node's name begins with the place's id, as in "3_Park".
class SnapToRoom : public Component {
public:
    /// Raised with the place's id.
    static inline Global<Event<int>> OnPlayerVisit;

    /// -1 when the name does not begin with a number.
    static int GetHouseID(const std::string& name);
    /// Those that are enabled, so that whoever foresees where a view comes to rest need not search the world.
    static const std::vector<Ref<SnapToRoom>>& Enabled();

    int HouseId() const { return houseId; }
    Vec3 TargetPosition() const;
    void StopGravity() { isSnapToRoomActive = false; }
    void ResumeGravity() { isSnapToRoomActive = true; }
    void SetSnapToRoomActive(bool active) { isSnapToRoomActive = active; }
    /// Where it draws a view that comes to rest with its middle there, showing so much of the world either
    /// way: its target, where its pull reaches so far; none where it does not.
    std::optional<Vec2> DrawsTo(Vec2 centre, Vec2 halfView) const;
    /// One step of the pull.
    void SnapToTarget();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void BeginPull(bool isVisit);

    /// Its own node unless given.
    Ref<Node> target;
    float snapSpeed = 5;
    float innerSnapRadius = 2;
    float outerSnapRadius = 5;
    float snapThreshold = 0.5f;
    bool isSnapToRoomActive = true;

    int houseId = -1;
    bool isSnapping = false;
    float currentSpeed = 0;

    DESCRIBED(SnapToRoom);
};

} // namespace trovelle
