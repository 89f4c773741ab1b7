#pragma once

#include "game/Common.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"

namespace trovelle {

class DressData;
class InWorldActivityPivot;
class NeighborInteractionController;

/// One hobby that a conversation asks for, and what the two wear for it.
struct HobbyOuting {
    std::string activityID;
    std::string neighborID;
    std::vector<Ref<DressData>> neighborDresses;
    std::vector<Ref<DressData>> playerDresses;
};

/// A stage on which a neighbour and the avatar spend a few moments on a hobby together.
class HobbyActivitySpot : public Component {
public:
    struct HobbySpot {
        std::string activityID;
        /// The poses that the neighbour may take.
        std::vector<ActivityTag> spawnableTags;
        std::vector<Ref<Node>> disableElements;
        std::vector<Ref<Node>> enableElements;
        Ref<Node> cameraPosition;
        Ref<InWorldActivityPivot> pivot;
        /// Without one the avatar shares the neighbour's.
        Ref<InWorldActivityPivot> pivotPlayer;

        DESCRIBED(HobbySpot);
    };

    const std::string& IDSpot() const { return idSpot; }
    /// Whether the scene was played.
    Task<bool> PlayHobbySpot(HobbyOuting outing);

private:
    void Awake() override;

    std::string idSpot;
    std::vector<HobbySpot> hobbySpots;

    DESCRIBED(HobbyActivitySpot);
};

} // namespace trovelle
