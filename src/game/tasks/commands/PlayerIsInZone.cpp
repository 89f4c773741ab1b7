#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Whether the conversation takes place in this zone. A neighbour may be met far from their task's place.
class PlayerIsInZone : public engine::Condition {
    bool EvaluateCondition() override { return MirelGameManager::Instance()->ZoneInt() == zone; }

    int zone = MirelGameManager::homeZone;

    DESCRIBED(PlayerIsInZone);
};

DESCRIBE(PlayerIsInZone, engine::Condition) {
    type.Field("zone", &PlayerIsInZone::zone).Required();
}

} // namespace trovelle
