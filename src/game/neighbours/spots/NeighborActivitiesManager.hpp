#pragma once

#include <map>

#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"
#include "game/neighbours/spots/HobbyActivitySpot.hpp"

namespace trovelle {

class ActivityItemPivot;
class PlaceableDecorationItemPivotData;

/// Knows the activity spots of the zone, and finds a free one for a behaviour.
class NeighborActivitiesManager : public Component {
public:
    using Spot = Ref<ActivityItemPivot>;
    using Spots = std::vector<Spot>;

    void AddActivities(const Spots& added);
    void AddActivity(Spot spot);
    void RemoveActivities(const Spots& removed);
    void RemoveActivity(Spot spot) { std::erase(spots, spot); }
    const Spots& AllSpots() const { return spots; }
    /// Those that a behaviour may be given, taken or not: a character on them would be in the player's sight.
    Spots Offered() const;
    /// Where the feet of those who come back to their own places in the zone will be.
    std::vector<Vec2> OwnPlaces() const;
    /// What a character on the spot covers in the world, with the bubble over its head.
    engine::Bounds FigureOn(const ActivityItemPivot& spot) const;
    void CleanActivities();

    // Each prefers the spot with the identifier, draws one otherwise, and is empty when none is free.
    Spot GetFreeActivityWithTag(ActivityTag tag, AceptableMask mask,
                                const std::string& identifier = {}) const;
    Spot GetFreeActivityNeighbor(ActivityTag tag, const std::string& ownerID,
                                 const std::string& identifier = {}) const;
    Spot GetFreeActivityZone(ActivityTag tag, ActivityZoneType zone,
                             const std::string& identifier = {}) const;

    void AddHobbySpot(Ref<HobbyActivitySpot> spot);
    /// Whether the scene was played.
    Task<bool> PlayHobbySpot(std::string spotID, HobbyOuting outing);

    /// Whether someone is on a spot so near that whoever took this one would be drawn in them.
    bool HasSomeoneBeside(const ActivityItemPivot& spot) const;
    /// Whether it lies just before or behind the player's avatar.
    bool StandsByAvatar(const ActivityItemPivot& spot) const;
    /// Whether whoever stood on it would be drawn in the gift's box.
    bool StandsByGift(const ActivityItemPivot& spot) const;

private:
    bool Serves(const ActivityItemPivot& spot, ActivityTag tag) const;
    bool IsOffered(const ActivityItemPivot& spot) const;
    bool IsFree(Spot spot, const std::vector<engine::Bounds>& visitors) const;
    Spots FreeWithTag(const Spots& spots, ActivityTag tag) const;
    Spots FreeWithAccess(ActivityTag tag, AceptableMask access) const;

    /// A spot that has the first tag of one of these also serves its other tags.
    std::vector<Ref<PlaceableDecorationItemPivotData>> basePivotsDatas;
    /// What the tallest character, standing with its bubble, covers around the anchor of a spot.
    engine::Bounds figure{{-0.45f, -0.3f}, {0.45f, 2.1f}};

    // A zone has a few dozen, so they are searched as they are now rather than indexed as they once were.
    Spots spots;
    std::map<std::string, Ref<HobbyActivitySpot>> hobbyActivitySpot;

    DESCRIBED(NeighborActivitiesManager);
};

} // namespace trovelle
