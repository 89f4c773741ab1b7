// What a conversation can ask about, and do to, a friendship and its story.

#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using engine::TextSource;

/// Empty, with a line in the log, when the source names nobody.
Ref<NeighborData> RecordOf(const TextSource& id) {
    // The test comes before the lookup, so an empty id never reaches the manager. The callers
    // below test the result and treat an empty one as nobody to act on.
    if (id.Value().empty()) {
        Log::Info("ASSING ID VAR CORRECTLY");
        return nullptr;
    }
    return MirelGameManager::NeighborsManager()->GetNeighborData(id.Value());
}

} // namespace

/// Moves a neighbour's story on by a beat or a sub-beat.
class EndStoryBeat : public engine::Command {
    // Continue stands outside the test on purpose of flow: with an id that names nobody the story
    // stays as it is, but the conversation still moves to its next block.
    void OnEnter() override {
        if (const auto neighbor = RecordOf(neighbordID)) {
            // The one flag picks which of the two counters moves, so a block that must advance
            // both a beat and a sub-beat has to be placed twice.
            MirelGameManager::NeighborsManager()->UpdateStoryBeat(neighbor->ID(), isSubBeat);
            // This starts the wait that MirelCheckFriendshipInteraction asks about. Left false,
            // the beat ends without touching that wait.
            if (updateInteractionTime) {
                neighbor->SetNextFriendInteraction();
            }
        }
        Continue();
    }

    TextSource neighbordID;
    bool isSubBeat = false;
    bool updateInteractionTime = false;

    DESCRIBED(EndStoryBeat);
};

DESCRIBE(EndStoryBeat, engine::Command) {
    type.Field("neighbordID", &EndStoryBeat::neighbordID).Required();
    type.Field("isSubBeat", &EndStoryBeat::isSubBeat);
    type.Field("updateInteractionTime", &EndStoryBeat::updateInteractionTime);
}

/// Brings the player closer to a neighbour.
class GiveFriendshipPoints : public engine::Command {
    // The points go through the manager rather than straight to the record, as the beats do above.
    // Nobody found means no points, and the flow goes on.
    void OnEnter() override {
        if (const auto neighbor = RecordOf(neighbordID)) {
            MirelGameManager::NeighborsManager()->GiveFriendshipPoints(neighbor->ID(), pointsCount);
        }
        Continue();
    }

    TextSource neighbordID;
    int pointsCount = 0;

    DESCRIBED(GiveFriendshipPoints);
};

DESCRIBE(GiveFriendshipPoints, engine::Command) {
    type.Field("neighbordID", &GiveFriendshipPoints::neighbordID).Required();
    type.Field("pointsCount", &GiveFriendshipPoints::pointsCount).Required();
}

/// Compares one of the numbers of a friendship with a given one.
class MirelEvaluateNeighbor : public engine::Condition {
public:
    NESTED_ENUM(NeighborValueType, FriendshipLevel, FriendshipPoints, StoryBeat, StorySubBeat);

private:
    // With no neighbour there is no number, and the answer is false whatever the operator. So a
    // test for a level equal to 0 holds for a known neighbour at level 0, but fails for an id that
    // names nobody.
    bool EvaluateCondition() override {
        const auto neighbor = RecordOf(neighbordID);
        const auto saved = neighbor ? Read(neighbor->NeighborSave().Friendship) : std::nullopt;
        // The test of saved must come first, since an empty optional may not be dereferenced. The
        // saved number is the left operand and the block's value the right one, which matters for
        // any operator that is not symmetric.
        return saved && engine::Compare(*saved, compareOperator, value);
    }

    // Picks the number that valueType names. It is optional so that a valueType outside the four
    // cases gives no number, which makes the condition false instead of comparing with a made-up
    // 0.
    std::optional<int> Read(const Friendship& friendship) const {
        switch (valueType) {
            case NeighborValueType::FriendshipLevel:
                return friendship.Level();
            case NeighborValueType::FriendshipPoints:
                return friendship.Points();
            case NeighborValueType::StoryBeat:
                return friendship.StoryBeat();
            case NeighborValueType::StorySubBeat:
                return friendship.StorySubBeat();
        }
        return std::nullopt;
    }

    TextSource neighbordID;
    NeighborValueType valueType = NeighborValueType::FriendshipLevel;
    engine::CompareOperator compareOperator = engine::CompareOperator::Equals;
    int value = 0;

    DESCRIBED(MirelEvaluateNeighbor);
};

DESCRIBE(MirelEvaluateNeighbor, engine::Condition) {
    type.Field("neighbordID", &MirelEvaluateNeighbor::neighbordID).Required();
    type.Field("valueType", &MirelEvaluateNeighbor::valueType);
    type.Field("compareOperator", &MirelEvaluateNeighbor::compareOperator);
    type.Field("value", &MirelEvaluateNeighbor::value);
}

/// The same, as the next branch of a chain.
class MirelElseEvalNeighbor : public MirelEvaluateNeighbor {
    // Only the place in the chain differs. The fields, the lookup and the comparison are those of
    // the base, so a change there changes both conditions.
    bool IsElseIf() const override { return true; }

    DESCRIBED(MirelElseEvalNeighbor);
};

DESCRIBE(MirelElseEvalNeighbor, MirelEvaluateNeighbor) {}

/// Whether the wait since the last friendly moment is over. It can begin the next wait.
class MirelCheckFriendshipInteraction : public engine::Condition {
    // Asking can alter the answer: with updateInteractionTime set, a true result also starts the
    // next wait, so a second check straight after may be false. A block that only wants to look
    // should leave the flag off.
    bool EvaluateCondition() override {
        const auto neighbor = RecordOf(neighbordID);
        if (!neighbor || !neighbor->friendCanInteract()) {
            return false;
        }
        // This has to follow the check above. Set earlier, the new wait would be the one that
        // friendCanInteract judges. A failed check returns before it, so asking too soon does not
        // lengthen the wait.
        if (updateInteractionTime) {
            neighbor->SetNextFriendInteraction();
        }
        return true;
    }

    TextSource neighbordID;
    bool updateInteractionTime = false;

    DESCRIBED(MirelCheckFriendshipInteraction);
};

DESCRIBE(MirelCheckFriendshipInteraction, engine::Condition) {
    type.Field("neighbordID", &MirelCheckFriendshipInteraction::neighbordID).Required();
    type.Field("updateInteractionTime", &MirelCheckFriendshipInteraction::updateInteractionTime);
}

} // namespace trovelle
