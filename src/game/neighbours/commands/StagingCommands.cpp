// The commands that move a neighbour or change their clothes, out of the player's sight.

#include "engine/Describe.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/errands/ChooseItemData.hpp"
#include "game/tasks/records/StatusTask.hpp"

namespace trovelle {
namespace {

using engine::TextSource;
using Neighbor = Ref<NeighborInteractionController>;

// The time the curtain is given to close before the change is made. Shorten it below the length of
// the closing and the player sees the change happen.
constexpr double closingSeconds = 1.5;
constexpr double usualPauseSeconds = 0.5;

// Closes the curtain, waits, makes the change, waits again, and opens. With the usual pause the
// opening starts 1.5 + 0.5 = 2 seconds after the call; NeighborSetBehaviour, with its 0.15, gets
// there in 1.65. The parameters are taken by value because the coroutine outlives the call that
// starts it.
Task<> Curtain(Callback<> change, double pauseSeconds, Callback<> onOpening) {
    MirelGameManager::MainHud()->DoTransition(false, false);
    co_await engine::Seconds(closingSeconds);
    // An exception that left the coroutine here would skip the rest of it: the curtain would stay
    // shut, and a block waiting on onOpening would never continue.
    engine::Guarded("A change behind the curtain", [&] { change(); });
    co_await engine::Seconds(pauseSeconds);
    MirelGameManager::MainHud()->DoTransition(true, false);
    // Called as the opening starts, not when it is over, so the next block may run while the
    // curtain is still moving.
    onOpening();
}

/// It runs on the game manager, so the curtain opens whatever becomes of the conversation.
void BehindCurtain(Callback<> change, Callback<> onOpening = {}, double pauseSeconds = usualPauseSeconds) {
    // Returns at once. A caller that must wait for the change passes its Continue as onOpening;
    // one that calls Continue itself lets the conversation run on while the curtain closes.
    MirelGameManager::Instance()->Spawn(Curtain(std::move(change), pauseSeconds, std::move(onOpening)));
}

// Logs the failure but still returns the empty reference, so each caller has to test it before
// use.
Neighbor Find(const std::string& id) {
    const Neighbor neighbor = MirelGameManager::NeighborsManager()->GetNeighborController(id);
    if (!neighbor) {
        Log::Error("Fail to get neighbor by id {}", id);
    }
    return neighbor;
}

// In a conversation the view turns to the neighbour as the conversation frames them, a little aside where
// someone else would stand cut by the screen's edge: a look at their bare position was a view of its own, and
// the conversation, taking it for another's choice, left it to the player once it ended, with the avatar
// under a button and the gift's box cut by the edge.
void LookAt(Neighbor neighbor) {
    // The flag is static, shared by all neighbours: it tells that a conversation is going on, not
    // that it is with this one.
    if (*NeighborInteractionController::isInteraction) {
        neighbor->FocusCamera();
        return;
    }
    MirelGameManager::CameraController()->Focus(neighbor->GetNode().Position(), 0.25f);
}

} // namespace

/// Lets neighbours appear, however few sessions have been played.
class ArriveNeighborCommand : public engine::Command {
    // The flag is set on each record straight away, before any curtain has closed. An id without a
    // record is passed over in silence, and the others in the list are still handled.
    void OnEnter() override {
        for (const std::string& id : neighbordsIDs) {
            if (const auto record = MirelGameManager::NeighborsManager()->GetNeighborData(id)) {
                record->ForceAppear = true;
            }
        }
        // The curtain here is only for show: it carries no change, and the conversation does not
        // wait for it.
        if (doTrasition) {
            BehindCurtain({});
        }
        Continue();
    }

    std::vector<std::string> neighbordsIDs;
    bool doTrasition = false;

    DESCRIBED(ArriveNeighborCommand);
};

DESCRIBE(ArriveNeighborCommand, engine::Command) {
    type.Field("neighbordsIDs", &ArriveNeighborCommand::neighbordsIDs).Required();
    type.Field("doTrasition", &ArriveNeighborCommand::doTrasition);
}

/// Moves a neighbour to a free spot for some activity. The block waits for the curtain.
class NeighborLoadActivity : public engine::Command {
    // The spot found here only answers whether there is one at all; Move takes its own. Both
    // lookups run before the test, so a block that lacks both the spot and the neighbour logs
    // both.
    void OnEnter() override {
        const auto spot = FreeSpot();
        if (!spot) {
            Log::Warning("Failed to obtain any activity to change by tag");
        }
        const Neighbor neighbor = Find(variableNeighborID.Value());
        // Exactly one Continue is due on each path. With nothing to move it is called here and no
        // curtain falls; otherwise the curtain calls it on opening.
        if (!spot || !neighbor) {
            Continue();
            return;
        }
        BehindCurtain({this, [this, neighbor] { Move(neighbor); }}, {this, &NeighborLoadActivity::Continue});
    }

    // Asked again behind the curtain, since someone may have taken the first answer meanwhile.
    Ref<ActivityItemPivot> FreeSpot() const {
        return MirelGameManager::NeighborActivitiesManager()->GetFreeActivityWithTag(activityTag,
                                                                                     maskActivity);
    }

    // If the last free spot went while the curtain was closing, the neighbour stays put, yet the
    // curtain still opens and the conversation goes on.
    void Move(Neighbor neighbor) const {
        if (const auto spot = FreeSpot(); spot && neighbor) {
            // The neighbour has to be on the spot before LookAt, which may read its position to
            // aim the camera.
            neighbor->SetActivityPivot(spot, activityTag);
            LookAt(neighbor);
        }
    }

    TextSource variableNeighborID;
    ActivityTag activityTag = ActivityTag::None;
    AceptableMask maskActivity = AceptableMask::Public;

    DESCRIBED(NeighborLoadActivity);
};

DESCRIBE(NeighborLoadActivity, engine::Command) {
    type.Field("variableNeighborID", &NeighborLoadActivity::variableNeighborID);
    type.Field("activityTag", &NeighborLoadActivity::activityTag).Required();
    type.Field("maskActivity", &NeighborLoadActivity::maskActivity);
}

/// Has a neighbour put something on, and keep it as a favourite. The block waits for the curtain.
class NeighborLoadCloth : public engine::Command {
    // Everything that can fail is settled before the curtain: without an item or a neighbour the
    // block continues at once and nothing is shown.
    void OnEnter() override {
        const std::optional<int> itemID = ChosenItem();
        const Neighbor neighbor = Find(variableNeighborID.Value());
        if (!itemID || !neighbor) {
            Continue();
            return;
        }
        // The id is copied out of the optional, and the lambda does not hold the command, so the
        // change needs none of the block's fields when it runs 1.5 seconds later.
        const auto change = [neighbor, id = *itemID] {
            neighbor->AddClothToFavorite(id);
            LookAt(neighbor);
        };
        // The two callbacks have different targets: the change belongs to the neighbour, the
        // continuation to this command.
        BehindCurtain({neighbor, change}, {this, &NeighborLoadCloth::Continue});
    }

    // Takes the block's own item unless useTaskDecision is set, and otherwise the clothes offered
    // by the neighbour's task. A block with the flag off but no item set also falls through to the
    // task.
    std::optional<int> ChosenItem() const {
        if (!useTaskDecision && inventoryItem) {
            return inventoryItem->ID();
        }
        const auto task = MirelGameManager::NeighborTaskManager()->GetTrackerTask(variableTaskID.Value(),
                                                                                  variableNeighborID.Value());
        // No task, or a value that does not read as ChooseItemData, both end as an empty optional
        // and so reach the one error below.
        const auto data = task ? engine::TryFromJson<ChooseItemData>(task->Value) : std::nullopt;
        // Keeps the index within the list: with three clothes offered, 0 to 2 pass, while -1 and 3
        // go to the error. std::ssize is signed, so the comparison does not turn a negative index
        // into a huge one.
        if (data && decisionIndex >= 0 && decisionIndex < std::ssize(data->OptionsClothes)) {
            return data->OptionsClothes[decisionIndex];
        }
        Log::Error("Fail to load task to load new");
        return std::nullopt;
    }

    TextSource variableNeighborID;
    TextSource variableTaskID;
    Ref<InventoryItemData> inventoryItem;
    bool useTaskDecision = false;
    int decisionIndex = 0;

    DESCRIBED(NeighborLoadCloth);
};

DESCRIBE(NeighborLoadCloth, engine::Command) {
    type.Field("variableNeighborID", &NeighborLoadCloth::variableNeighborID);
    type.Field("variableTaskID", &NeighborLoadCloth::variableTaskID);
    type.Field("inventoryItem", &NeighborLoadCloth::inventoryItem);
    type.Field("useTaskDecision", &NeighborLoadCloth::useTaskDecision);
    type.Field("decisionIndex", &NeighborLoadCloth::decisionIndex);
}

/// Sends a neighbour and the avatar off to a hobby. The block waits until they are back.
class NeighborLoadHobbyActivity : public engine::Command {
    void OnEnter() override {
        // The id is read from its source now, and the dress lists are handed over with it, so the
        // outing is fixed before the routine starts.
        const HobbyOuting outing{HobbyActivityID, variableNeighborID.Value(), dressingNeighbor,
                                 dressingPlayer};
        MirelGameManager::Instance()->Spawn(
            Play(HobbySpotID, outing, {this, &NeighborLoadHobbyActivity::Continue}));
    }

    // Static, with its parameters by value, so that the coroutine keeps its own copies and does
    // not read the command while the outing lasts. Only onEnd leads back to the block.
    static Task<> Play(std::string spotID, HobbyOuting outing, Callback<> onEnd) {
        co_await MirelGameManager::NeighborActivitiesManager()->PlayHobbySpot(spotID, outing);
        onEnd();
    }

    TextSource variableNeighborID;
    std::string HobbySpotID;
    std::string HobbyActivityID;
    DressList dressingNeighbor;
    DressList dressingPlayer;

    DESCRIBED(NeighborLoadHobbyActivity);
};

DESCRIBE(NeighborLoadHobbyActivity, engine::Command) {
    type.Field("variableNeighborID", &NeighborLoadHobbyActivity::variableNeighborID);
    type.Field("HobbySpotID", &NeighborLoadHobbyActivity::HobbySpotID).Required();
    type.Field("HobbyActivityID", &NeighborLoadHobbyActivity::HobbyActivityID).Required();
    type.Field("dressingNeighbor", &NeighborLoadHobbyActivity::dressingNeighbor);
    type.Field("dressingPlayer", &NeighborLoadHobbyActivity::dressingPlayer);
}

/// Gives a neighbour a behaviour by name, and perhaps moves its task on.
class NeighborSetBehaviour : public engine::Command {
    // The behaviour is loaded and the task moved on at once; only the change of activity may wait
    // for the curtain. The conversation does not wait for it either way.
    void OnEnter() override {
        if (const Neighbor neighbor = Find(variableNeighborID.Value())) {
            // The curtain takes precedence over an immediate reload. With both flags set, false is
            // passed here and SetActivityFromBehaviour does the work out of sight, so the
            // neighbour does not change activity in plain view first.
            neighbor->LoadBehaviourByID(behaviourID, reloadActivity && !reloadWithTransition);
            if (reloadWithTransition) {
                BehindCurtain({neighbor, &NeighborInteractionController::SetActivityFromBehaviour}, {}, 0.15);
            }
            // Uses the id of the neighbour that was found. A neighbour that was not found has no
            // task touched.
            if (overrideProgress) {
                OverrideProgress(neighbor->ID());
            }
        }
        Continue();
    }

    // Acts on three statuses only: Rejected, Completed and Accepted. Any other, the default
    // Received among them, leaves the task as it is without a word in the log. The status is
    // compared only once a task is found, since each call needs its id.
    void OverrideProgress(const std::string& id) const {
        const auto tasks = MirelGameManager::NeighborTaskManager();
        const auto task = tasks->GetTrackerTaskFromNeighbor(id);
        if (!task) {
            Log::Error("The neighbour {} has no task to make {}", id, engine::EnumName(status));
        } else if (status == StatusTask::Rejected) {
            tasks->RejectTask(task->ID, id);
        } else if (status == StatusTask::Completed) {
            tasks->ComplateTask(task->ID, id, 0);
        } else if (status == StatusTask::Accepted) {
            tasks->AcceptTask(task->ID, id);
        }
    }

    TextSource variableNeighborID;
    std::string behaviourID;
    bool reloadActivity = false;
    bool reloadWithTransition = false;
    bool overrideProgress = false;
    StatusTask status = StatusTask::Received;

    DESCRIBED(NeighborSetBehaviour);
};

DESCRIBE(NeighborSetBehaviour, engine::Command) {
    type.Field("variableNeighborID", &NeighborSetBehaviour::variableNeighborID);
    type.Field("behaviourID", &NeighborSetBehaviour::behaviourID).Required();
    type.Field("reloadActivity", &NeighborSetBehaviour::reloadActivity);
    type.Field("reloadWithTransition", &NeighborSetBehaviour::reloadWithTransition);
    type.Field("overrideProgress", &NeighborSetBehaviour::overrideProgress);
    type.Field("status", &NeighborSetBehaviour::status);
}

/// Has a neighbour choose anew what to do.
class ResetActivityNeighborhood : public engine::Command {
    // An id written in the block wins over the variable, which is read only when neighbordID is
    // empty. So a block with both set resets the neighbour written in it.
    void OnEnter() override {
        const std::string id = neighbordID.empty() ? variableNeighborID.Value() : neighbordID;
        if (const Neighbor neighbor = MirelGameManager::NeighborsManager()->GetNeighborController(id)) {
            // ResetCoop is copied into the lambda, because Continue below lets the conversation
            // move on well before the curtain has closed and Reset runs.
            BehindCurtain({neighbor, [neighbor, leaveCoop = ResetCoop] { Reset(neighbor, leaveCoop); }});
        } else {
            Log::Error("Failed to obtain neighbor with ID");
        }
        Continue();
    }

    // The order matters: the shared activity is left first, so that the reload starts without it,
    // and the camera turns last, once the neighbour may have a new place.
    static void Reset(Neighbor neighbor, bool leaveCoop) {
        if (leaveCoop) {
            neighbor->ResetActivityCoop();
        }
        neighbor->ReloadNeighbor();
        LookAt(neighbor);
    }

    TextSource variableNeighborID;
    std::string neighbordID;
    bool ResetCoop = false;

    DESCRIBED(ResetActivityNeighborhood);
};

DESCRIBE(ResetActivityNeighborhood, engine::Command) {
    type.Field("variableNeighborID", &ResetActivityNeighborhood::variableNeighborID);
    type.Field("neighbordID", &ResetActivityNeighborhood::neighbordID);
    type.Field("ResetCoop", &ResetActivityNeighborhood::ResetCoop);
}

} // namespace trovelle
