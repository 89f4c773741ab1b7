/*
 * Implements the conditions that content can attach to a behaviour. Each kind reads its authored
 * fields, fetches the live value from a save, a manager or the clock, and answers yes or no
 * without keeping state between calls. ActivitiesBehaviour::CanDoActivity asks them in order and
 * needs every one to agree. The comparisons of levels and story beats share Holds, and the kinds
 * that may look at another neighbour share OtherOr.
 */
#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/narrative/dates/NModifierLapse.hpp"
#include "game/narrative/exclusions/NActivitySMVariable.hpp"
#include "game/narrative/exclusions/NNarrativeActivityExclusions.hpp"
#include "game/neighbours/behaviours/BaseDecision.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/records/NeighborTaskID.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {

/// What the authored number is to the saved one: Min holds up to it, and Max from it on.
NAMED_ENUM(Compratation, Min, Max, Equals);

namespace {

// The authored number is the bound and the saved one is tested against it, the bound itself
// included. With 5 authored and 3 saved, Min holds while Max and Equals do not; with 5 and 5 all
// three hold.
bool Holds(Compratation comparison, int saved, int authored) {
    switch (comparison) {
        case Compratation::Min:
            return saved <= authored;
        case Compratation::Max:
            return saved >= authored;
        case Compratation::Equals:
            return saved == authored;
    }
    return false;
}

/// Null when the other is named but unknown.
const NeighborData* OtherOr(const std::string& otherID, const NeighborData& neighbor) {
    // An empty ID means the neighbour being asked about. The pointer is borrowed, so callers use
    // it at once and do not keep it.
    return otherID.empty() ? &neighbor : MirelGameManager::NeighborsManager()->GetNeighborData(otherID).Get();
}

} // namespace

DESCRIBE(BaseDecision) {}

/// Holds while the task manager sees no reason not to give this kind of task again.
struct DontRepeatTaskDecision : BaseDecision {
    // The manager is asked by the enum's name, as text, so renaming a NeighborTaskID changes the
    // key that is looked up.
    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        return !MirelGameManager::NeighborTaskManager()->HasActiveTask(engine::EnumName(id));
    }

    NeighborTaskID id = NeighborTaskID::BuyFurniture;

    DESCRIBED(DontRepeatTaskDecision);
};

DESCRIBE(DontRepeatTaskDecision, BaseDecision) {
    type.Field("id", &DontRepeatTaskDecision::id);
}

/// Asks for a level of friendship, and for a pause since the last friendly moment.
struct FriendshipDecision : BaseDecision {
    // The level may be another neighbour's, but the next date and the pause are read from the
    // neighbour who would take up the behaviour. All three parts must hold.
    bool Decide(const NeighborData& neighbor, const ActivitiesBehaviour&) const override {
        const NeighborData* subject = OtherOr(otherNeighbor, neighbor);
        if (!subject) {
            Log::Error("FAIL TO OBTAIN NEIGHBOR OTHER DATA BY {}", otherNeighbor);
            return false;
        }
        // With MinHoursPrev at 3 and the last moment at 10:00, the pause is over from 13:00 on.
        // The date check counts only when CheckNextDate is set.
        return Holds(levelCompration, subject->NeighborSave().Friendship.Level(), friendLevel) &&
               (!CheckNextDate || neighbor.friendCanInteract()) &&
               NTimeManager::CurrentTime() >=
                   neighbor.NeighborSave().Friendship.PrevInterDate().AddHours(MinHoursPrev);
    }

    // Left at Min with a friendLevel of 0, the condition passes only levels of 0 or below.
    Compratation levelCompration = Compratation::Min;
    std::string otherNeighbor;
    int friendLevel = 0;
    int MinHoursPrev = 0;
    bool CheckNextDate = false;

    DESCRIBED(FriendshipDecision);
};

DESCRIBE(FriendshipDecision, BaseDecision) {
    type.Field("levelCompration", &FriendshipDecision::levelCompration);
    type.Field("otherNeighbor", &FriendshipDecision::otherNeighbor);
    type.Field("friendLevel", &FriendshipDecision::friendLevel);
    type.Field("MinHoursPrev", &FriendshipDecision::MinHoursPrev);
    type.Field("CheckNextDate", &FriendshipDecision::CheckNextDate);
}

/// Asks how far the neighbour's own story has come. The beat and the sub-beat are each compared alone.
struct StoryBeatDecisionTamsel : BaseDecision {
    // Both comparisons must pass on their own, so this is not an ordering by beat and then
    // sub-beat. With Max, beat 2 and sub-beat 3, a saved 2 and 4 holds, but a saved 3 and 1 does
    // not, because 1 is below 3.
    bool Decide(const NeighborData& neighbor, const ActivitiesBehaviour&) const override {
        const Friendship& friendship = neighbor.NeighborSave().Friendship;
        return Holds(levelCompration, friendship.StoryBeat(), storyBeat) &&
               Holds(levelCompration, friendship.StorySubBeat(), storySubBeat);
    }

    Compratation levelCompration = Compratation::Min;
    int storyBeat = 0;
    int storySubBeat = 0;

    DESCRIBED(StoryBeatDecisionTamsel);
};

DESCRIBE(StoryBeatDecisionTamsel, BaseDecision) {
    type.Field("levelCompration", &StoryBeatDecisionTamsel::levelCompration);
    type.Field("storyBeat", &StoryBeatDecisionTamsel::storyBeat);
    type.Field("storySubBeat", &StoryBeatDecisionTamsel::storySubBeat);
}

/// The same, of any neighbour's story.
struct StoryBeatDecision : StoryBeatDecisionTamsel {
    // An unknown neighbour simply refuses, with no entry in the log from here. The qualified call
    // runs the base's comparison on the chosen neighbour; an unqualified one would come back to
    // this method.
    bool Decide(const NeighborData& neighbor, const ActivitiesBehaviour& behaviour) const override {
        const NeighborData* subject = OtherOr(otherNeighbor, neighbor);
        return subject && StoryBeatDecisionTamsel::Decide(*subject, behaviour);
    }

    std::string otherNeighbor;

    DESCRIBED(StoryBeatDecision);
};

DESCRIBE(StoryBeatDecision, StoryBeatDecisionTamsel) {
    type.Field("otherNeighbor", &StoryBeatDecision::otherNeighbor);
}

/// Holds in the listed hours of the device's own clock.
struct HourDecision : BaseDecision {
    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        // The current hour must itself be in the list: with 9 and 11 listed, 10 does not hold. The
        // order of the list does not matter, and an empty list never holds.
        return std::ranges::count(internalHour.lapse, engine::Clock::Now().Hour()) > 0;
    }

    NHourLapse internalHour;

    DESCRIBED(HourDecision);
};

DESCRIBE(HourDecision, BaseDecision) {
    type.Field("internalHour", &HourDecision::internalHour);
}

/// Holds once the player owns enough of an item.
struct InventoryDecision : BaseDecision {
    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        // The item is used without a null check, so this depends on its Required field being set.
        // A minAmout of 0 also holds when the player has none.
        return inventoryItem->GetAmount() >= minAmout;
    }

    Ref<InventoryItemData> inventoryItem;
    int minAmout = 0;

    DESCRIBED(InventoryDecision);
};

DESCRIBE(InventoryDecision, BaseDecision) {
    type.Field("inventoryItem", &InventoryDecision::inventoryItem).Required();
    type.Field("minAmout", &InventoryDecision::minAmout);
}

/// Holds while the very spot that the behaviour wishes for can be had.
struct PivotAvailableDecision : BaseDecision {
    // Needs a behaviour whose Type is one of the searching ones: with LoadActivity, FindFreeSpot
    // returns null and this never holds.
    bool Decide(const NeighborData&, const ActivitiesBehaviour& behaviour) const override {
        return bool(behaviour.FindFreeSpot());
    }

    DESCRIBED(PivotAvailableDecision);
};

DESCRIBE(PivotAvailableDecision, BaseDecision) {}

/// Holds when all of its comparisons of saved variables do.
struct SaveVarDecision : BaseDecision {
    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        // With nothing listed, this holds.
        return std::ranges::all_of(sMVariable, &NActivitySMVariable::Validate);
    }

    std::vector<NActivitySMVariable> sMVariable;

    DESCRIBED(SaveVarDecision);
};

DESCRIBE(SaveVarDecision, BaseDecision) {
    type.Field("sMVariable", &SaveVarDecision::sMVariable);
}

/// Holds when the tutorial's steps are as listed.
struct TutorialDecision : BaseDecision {
    struct TutorialComparacion {
        // Triggered asks only whether the tutorial was triggered, Finished only whether it was
        // finished, and another value would ask for both. Not flips the combined answer: with
        // Finished and a finished tutorial, it turns true into false.
        bool Holds() const {
            using enum NTutorialActivityMemberExecutionType;
            const bool finishedIfAsked = executionType == Triggered || TutorialManager::Finished(tutorialKey);
            const bool triggeredIfAsked =
                executionType == Finished || TutorialManager::Triggered(tutorialKey);
            return (finishedIfAsked && triggeredIfAsked) != Not;
        }

        bool Not = false;
        TutorialKeys tutorialKey = TutorialKeys::None;
        NTutorialActivityMemberExecutionType executionType = NTutorialActivityMemberExecutionType::Finished;

        DESCRIBED(TutorialComparacion);
    };

    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        return std::ranges::all_of(tutorialsVar, &TutorialComparacion::Holds);
    }

    std::vector<TutorialComparacion> tutorialsVar;

    DESCRIBED(TutorialDecision);
};

DESCRIBE(TutorialDecision::TutorialComparacion) {
    type.Field("Not", &TutorialComparacion::Not);
    type.Field("tutorialKey", &TutorialComparacion::tutorialKey).Required();
    type.Field("executionType", &TutorialComparacion::executionType);
}

DESCRIBE(TutorialDecision, BaseDecision) {
    type.Field("tutorialsVar", &TutorialDecision::tutorialsVar);
}

/// Compares how far an area of a compact has been restored. Here Min means at least, and Max at most.
struct gridRestoreLevelDecision : BaseDecision {
    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        const int restored =
            MirelGameManager::CompactZonesManager()->GetGridRestoreLevel(compactDataID, roomID);
        // The arguments are swapped against the other kinds, so the authored level stands where
        // the saved one usually does. With Min and a level of 2, a restored 3 passes because 2 <=
        // 3, and a restored 1 does not.
        const bool holds = Holds(comparation, levelComparation, restored);
        // CanDoActivity stops at the first refusal, so a missing entry can mean that an earlier
        // decision said no.
        Log::Info("[DECISIONS] CALL DECIDE IS LEVEL BY {} {} {} {}", levelComparation,
                  engine::EnumName(comparation), restored, holds);
        return holds;
    }

    Compratation comparation = Compratation::Min;
    int levelComparation = 0;
    std::string compactDataID;
    std::string roomID;

    DESCRIBED(gridRestoreLevelDecision);
};

DESCRIBE(gridRestoreLevelDecision, BaseDecision) {
    type.Field("comparation", &gridRestoreLevelDecision::comparation);
    type.Field("levelComparation", &gridRestoreLevelDecision::levelComparation);
    type.Field("compactDataID", &gridRestoreLevelDecision::compactDataID).Required();
    type.Field("roomID", &gridRestoreLevelDecision::roomID).Required();
}

/// Asks whether an area of a compact has been cleared.
struct IsUnlockedSpotDecision : BaseDecision {
    NESTED_ENUM(Wanted, IsTrue, IsFalse);

    bool Decide(const NeighborData&, const ActivitiesBehaviour&) const override {
        const bool isUnlocked =
            MirelGameManager::CompactZonesManager()->IsGridUnlocked(compactDataID, roomID);
        Log::Info("[DECISIONS] CALL DECIDE IS UNLOCKED BY {}", isUnlocked);
        // With IsFalse the right side is false, so an area that is still locked holds.
        return isUnlocked == (levelCompration == Wanted::IsTrue);
    }

    Wanted levelCompration = Wanted::IsTrue;
    std::string compactDataID;
    std::string roomID;

    DESCRIBED(IsUnlockedSpotDecision);
};

DESCRIBE(IsUnlockedSpotDecision, BaseDecision) {
    type.Field("levelCompration", &IsUnlockedSpotDecision::levelCompration);
    type.Field("compactDataID", &IsUnlockedSpotDecision::compactDataID).Required();
    type.Field("roomID", &IsUnlockedSpotDecision::roomID).Required();
}

} // namespace trovelle
