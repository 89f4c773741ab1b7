/*
 * Runs the phone popup: its home screen, the apps opened over it, and the confirmations for
 * delivering an item or visiting a neighbour. An app is instantiated on first opening and
 * afterwards only hidden and shown again. The events for opening and closing an app switch the
 * close button and the home screen, and leaving the popup stack zooms the camera out. Both
 * confirmed actions close the phone before they act on the game.
 */
#include "game/phone/PhonePopup.hpp"

#include "engine/Describe.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/phone/PhoneScreenButton.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/phonecards/TaskConfirmations.hpp"

namespace trovelle {
namespace {

constexpr float visitFocusSeconds = 0.25f;

} // namespace

DESCRIBE(PhonePopup, ModalWithClosePopup) {
    type.Field("clockText", &PhonePopup::clockText).Required();
    type.Field("closeButtonPhone", &PhonePopup::closeButtonPhone).Required();
    type.Field("homeScreen", &PhonePopup::homeScreen).Required();
    type.Field("safeAreaTransform", &PhonePopup::safeAreaTransform).Required();
    type.Field("deliverTaskTrackerPopup", &PhonePopup::deliverTaskTrackerPopup).Required();
    type.Field("visitNeighborTaskTrackerPopup", &PhonePopup::visitNeighborTaskTrackerPopup).Required();
    type.Method("ClosePopupPhone", &PhonePopup::ClosePopupPhone);
}

void PhonePopup::Awake() {
    ModalWithClosePopup::Awake();
    // Inactive buttons are included, so those on hidden screens are initialised as well.
    for (const auto& button : GetComponentsInChildren<PhoneScreenButton>(engine::Inactive::Include)) {
        button->Init();
    }
    onOpenPhoneApp.Add(this, [this] { closeButtonPhone->SetActive(false); });
    onClosePhoneApp.Add(this, &PhonePopup::ShowHomeScreen);
    // Tied to leaving the stack and not to ClosePopupPhone, so the camera zooms out however the
    // popup comes to leave it.
    onLeftStack.Add(this, &PhonePopup::ExitPhone);
}

// The lock screen's big clock keeps twelve hours without the half of the day, as a phone's lock screen does;
// the blank after the minutes is the place the half would take, which keeps the digits where the layout has
// them.
void PhonePopup::Update() {
    const auto now = NTimeManager::CurrentTime();
    // Both midnight and noon give 0 here and are shown as 12: 00:07 reads 12:07, and 13:05 reads
    // 01:05.
    const int hour = now.Hour() % 12;
    clockText->SetText(fmt::format("{:02}:{:02} ", hour == 0 ? 12 : hour, now.Minute()));
}

// Returns true only when a new copy was made, and false when an app of that name already existed
// and was shown again, in which case the original is not used.
bool PhonePopup::OpenApp(const std::string& name, Ref<Node> original) {
    homeScreen->SetShown(false);
    if (ApplicationsTurnOffExcept(name)) {
        return false;
    }
    ApplicationList.push_back(engine::Instantiate(original, safeAreaTransform));
    // The name is the key by which ApplicationsTurnOffExcept finds this copy the next time.
    ApplicationList.back()->SetName(name);
    return true;
}

bool PhonePopup::ApplicationsTurnOffExcept(std::string_view name) {
    for (const auto& app : ApplicationList) {
        app->SetActive(app->Name() == name);
    }
    // Asks for each app's own active flag, so the answer does not depend on whether the phone
    // around it is active.
    return std::ranges::any_of(ApplicationList, [](const auto& app) { return app->ActiveSelf(); });
}

void PhonePopup::ShowHomeScreen() {
    // The apps are hidden and not destroyed, so OpenApp can bring them back as they were left.
    ApplicationsTurnOffExcept("");
    homeScreen->SetShown(true);
    closeButtonPhone->SetActive(true);
}

// Goes back one level at a time: an open question is cancelled first, then the app is closed, and
// only from the home screen does the phone itself close.
void PhonePopup::OnBackKey() {
    if (const auto question = GetComponentInChildren<TaskConfirmation>()) {
        question->Cancel();
    } else if (std::ranges::any_of(ApplicationList, [](const auto& app) { return app->ActiveSelf(); })) {
        // Raised as an event so that its other listeners hear of it too; ShowHomeScreen runs
        // through the subscription made in Awake.
        onClosePhoneApp.Raise();
    } else {
        ClosePopupPhone();
    }
}

void PhonePopup::ClosePopupPhone() {
    // Makes a call on a phone that is already closed do nothing.
    if (IsShown()) {
        OnAcceptButton();
    }
}

void PhonePopup::ExitPhone() {
    MirelGameManager::CameraController()->ZoomOut();
}

void PhonePopup::SetupDeliverItem(const InventoryItemData& item, const std::string& neighborName,
                                  TaskRecord task) {
    // The task is captured by value, because the callback runs after this method has returned.
    deliverTaskTrackerPopup->Setup(item, neighborName, {this, [this, task] { DeliverItemToNeighbor(task); }});
}

void PhonePopup::SetupVisitPopup(const std::string& neighborName, const std::string& neighborID) {
    // The ID is copied into the callback, as the reference may no longer be valid when the player
    // confirms.
    visitNeighborTaskTrackerPopup->Setup(neighborName,
                                         {this, [this, neighborID] { VisitNeighbor(neighborID); }});
}

void PhonePopup::DeliverItemToNeighbor(TaskRecord task) {
    Log::Info("Deliver item to neighbor");
    ClosePopupPhone();
    const auto tasks = MirelGameManager::NeighborTaskManager();
    tasks->ComplateTask(task->ID, task->NeighborID, 0);
    // Saved after the task is completed, so that the saved progress includes it.
    tasks->SaveProgress();
}

void PhonePopup::VisitNeighbor(const std::string& neighborID) {
    ClosePopupPhone();
    const auto neighbor = MirelGameManager::NeighborsManager()->SearchNeighborByID(neighborID);
    if (!neighbor) {
        // One who is not about here is at their own place.
        if (const auto home =
                MirelGameManager::CompactZonesManager()->GetCompactDataByNeighborID(neighborID)) {
            MirelGameManager::Instance()->ChangeZone(home->ActivitySceneID());
        }
        // There is nobody here to focus on or tap. If no home is found either, closing the phone
        // is all that happens.
        return;
    }
    const Vec2 place = neighbor->GetNode().Position();
    MirelGameManager::CameraController()->Focus(place, visitFocusSeconds);
    // The visit is played as a tap on the neighbour, so it takes the same path as a player's
    // finger. The press and the pointer share one position, as in a tap without a drag.
    engine::PointerEvent tap;
    tap.position = engine::Camera::Main()->WorldToScreen(place);
    tap.pressPosition = tap.position;
    neighbor->OnPointerDown(tap);
    // No finger will lift, and a press that is never released would pick the neighbour up.
    neighbor->OnPointerUp(tap);
}

} // namespace trovelle
