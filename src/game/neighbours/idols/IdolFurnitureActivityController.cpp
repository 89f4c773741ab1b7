/*
 * Puts an idol on a piece of furniture, keeps it there and takes it off again, while the shared
 * record follows. Init must come first, since the other methods reach the record through the
 * interaction controller that it fills. Given furniture, it settles at once; otherwise a routine
 * looks for some at the saved position. LeaveFurniture is the common way out, used both on
 * changing furniture and on being moved by hand.
 */
#include "game/neighbours/idols/IdolFurnitureActivityController.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/idols/IdolInteractionController.hpp"
#include "game/neighbours/idols/InteractionFurniture.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

constexpr Vec3 poseOffset{0, 0, -0.15f};
constexpr double secondsBeforeSearch = 0.2;

} // namespace

DESCRIBE(IdolFurnitureActivityController, CharacterActivityController) {
    type.Method("RestCurrentFurniture", &IdolFurnitureActivityController::RestCurrentFurniture);
    type.Method("FinishStation", &IdolFurnitureActivityController::FinishStation);
    type.Method("UpdatePosition", &IdolFurnitureActivityController::UpdatePosition);
}

void IdolFurnitureActivityController::Init(std::shared_ptr<trovelle::IdolData> record,
                                           const std::string& activity, Ref<InteractionFurniture> furniture,
                                           bool isTutorial, bool isRequest) {
    // The record is handed over before anything else, because IdolData() in the next line reads it
    // from that controller.
    IdolController()->Init(std::move(record));
    IdolData().SetActivity(activity);
    SetAnimation(activity);
    trovelle::IdolData::Save();
    // A search left from an earlier Init could otherwise settle the idol elsewhere after this one
    // has placed it.
    search.Stop();
    if (furniture) {
        Settle(furniture, true, isTutorial, isRequest);
    } else {
        search = StartRoutine(SearchingFurniture());
    }
}

IdolData& IdolFurnitureActivityController::IdolData() const {
    return *IdolController()->IdolData();
}

Ref<IdolInteractionController> IdolFurnitureActivityController::IdolController() const {
    return GetComponent<IdolInteractionController>();
}

void IdolFurnitureActivityController::Settle(Ref<InteractionFurniture> furniture, bool initial,
                                             bool isTutorial, bool isRequest) {
    // Settling again on the same furniture skips the leaving, so the idol keeps its spot and only
    // the station is started afresh.
    if (furniture != currentFurniture) {
        LeaveFurniture();
        currentFurniture = furniture;
        IdolController()->SetCurrentRoom(furniture->CurrentRoom());
    }
    furniture->InitStation(initial, this, isTutorial, isRequest);
}

Task<> IdolFurnitureActivityController::SearchingFurniture() {
    // The search must wait for the game and the furniture of the house. Run sooner, it could find
    // nothing and wipe the saved position below.
    co_await engine::Seconds(secondsBeforeSearch);
    co_await engine::Until([] { return *MirelGameManager::ReadyInitialized; });
    co_await MirelGameManager::Instance()->WaitForHouseFurniture();

    // A copy, since the record's position is zeroed further down and the log still needs the old
    // one.
    const Vec3 position = IdolData().position;
    const auto furniture = InteractionFurniture::At(position);
    if (furniture && furniture->IsAvailable()) {
        Settle(furniture, false, false, true);
        co_return;
    }
    // Either failure forgets the position. The activity is cleared only where there is no
    // furniture at all; where it is merely taken, the activity stays.
    IdolData().SetPosition(Vec3(0));
    if (furniture) {
        Log::Info("NO FOUND FURNITURE OR IS IN USE");
    } else {
        Log::Info("NO FOUND FURNITURE IN ({}, {})", position.x, position.y);
        IdolData().SetActivity("");
    }
}

// An empty spot only clears the field. The spot held before is not freed here; LeaveFurniture does
// that.
void IdolFurnitureActivityController::SetCurrentPivot(Ref<ActivityItemPivot> spot) {
    currentPivot = spot;
    if (!spot) {
        return;
    }
    spot->TakePivot(this, GetNode(), false);
    // A local position counts from the parent, so it is set after TakePivot has been given the
    // node.
    GetNode().SetLocalPosition(poseOffset);
    CharacterDress()->GetNode().SetLocalPosition(Vec2(0));
    SetOrientation(spot->Orientation());
    // It now sorts within the furniture: over the seat, and under a backrest.
    IdolController()->SetSorting("Default", 1);
}

void IdolFurnitureActivityController::RestCurrentFurniture() {
    Log::Info("ResetCurrentFurniture");
    if (currentFurniture) {
        IdolData().MoveAtStation(true);
        Settle(currentFurniture, true, false, true);
    }
}

// The same moment serves as end and start, which leaves a busy time of no length. The flag is
// changed first because SetDateBussy saves.
void IdolFurnitureActivityController::FinishStation(bool withMultiplier) {
    const auto now = NTimeManager::CurrentTime();
    IdolData().MoveAtStation(false);
    IdolData().SetDateBussy(now, now);
    Log::Info("Finish station {}", withMultiplier);
}

void IdolFurnitureActivityController::UpdatePosition() {
    IdolData().SetPosition(GetNode().Position());
    // Leaving comes before the search, so that the furniture the idol was on can count as
    // available when it is dropped back there.
    LeaveFurniture();
    const auto furniture = InteractionFurniture::At(GetNode().Position());
    if (furniture && furniture->IsAvailable()) {
        IdolData().MoveAtStation(true);
        // The furniture gets the shared record, not this object, so the idol's data outlives the
        // node destroyed below. That happens whether or not a place was found.
        furniture->GenerateActivity(IdolController()->IdolData(), false);
    } else {
        IdolData().SetActivity("");
    }
    GetNode().Destroy();
}

void IdolFurnitureActivityController::LeaveFurniture() {
    // Each field is emptied before the call on what it held, so a call that leads back here finds
    // nothing left to release, and leaving twice does no harm. The spot is freed before the
    // furniture is told.
    if (const auto spot = std::exchange(currentPivot, nullptr)) {
        spot->FreePivot();
    }
    if (const auto furniture = std::exchange(currentFurniture, nullptr)) {
        furniture->ExitFurniture(this);
    }
}

} // namespace trovelle
