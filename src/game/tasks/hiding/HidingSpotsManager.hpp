#pragma once

#include "game/Common.hpp"

namespace trovelle {

class MissingObjectController;

/// A named part of a zone, with the points at which things can be hidden there.
struct HidingSpot {
    /// A free point; the first one when all are in use.
    Vec3 RandomPoint(bool take);
    /// False unless it is one of the spot's points, and free.
    bool Take(Vec3 point);
    void RemoveUsedPoint(Vec3 point) { std::erase(UsedPoints, point); }

    std::string ID;
    std::vector<Vec3> RandomPoints;
    std::vector<Vec3> UsedPoints;
    /// May be empty.
    Ref<Node> pivot;

    DESCRIBED(HidingSpot);
};

/// Hands out the points of a zone's hiding spots, and knows what each neighbour has lost in it.
class HidingSpotsManager : public Component {
public:
    /// In place of a spot's id: on the floor of the current room.
    static constexpr std::string_view houseID = "House";

    static Ref<HidingSpotsManager> Instance();

    /// The origin, for an unknown spot.
    Vec3 GetRandomPointByID(const std::string& id, bool take);
    /// How many points of the spot that are not taken would show a find whole in the view where it is met.
    int PointsInSight(const std::string& id);
    /// Of the points of every spot, the one nearest the place that would show a find whole, if one is near.
    std::optional<Vec3> NearestPointInSight(Vec3 place, float farthest) const;
    /// Takes the saved point again; or a new one, since that may be in use or belong to another zone.
    Vec3 RetakePoint(const std::string& id, Vec3 saved);
    void FreePoint(const std::string& id, Vec3 point);
    /// The manager's own node, unless the spot has a pivot.
    Ref<Node> GetPivotSpotByID(const std::string& id);

    void AddMissingObject(const std::string& neighborID, Ref<MissingObjectController> object);
    /// Also frees its point, but only the first time: by the second, something else may stand there.
    void RemoveMissingObject(const std::string& neighborID, const std::string& spotID,
                             Ref<MissingObjectController> object);
    std::vector<Ref<MissingObjectController>> GetMissingObject(const std::string& neighborID) const;

    void Validate(engine::Problems& problems) const override;

private:
    HidingSpot* FindSpot(const std::string& id);

    std::vector<HidingSpot> hidingSpots;
    std::map<std::string, std::vector<Ref<MissingObjectController>>> missingObjs;

    DESCRIBED(HidingSpotsManager);
};

} // namespace trovelle
