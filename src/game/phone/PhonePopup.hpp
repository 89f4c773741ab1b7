#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace trovelle {

class DeliverItemPopup;
class InventoryItemData;
class VisitNeighborPopup;

/// The player's phone: a clock, a home screen of apps, and the one app that is open.
class PhonePopup : public ModalWithClosePopup {
public:
    /// The first hides the exit button. The second leaves whichever app is open, and shows it again.
    Event<> onOpenPhoneApp;
    Event<> onClosePhoneApp;

    /// Shows the app of that name, and makes it from its template on first use. True when it was made.
    bool OpenApp(const std::string& name, Ref<Node> original);
    /// False when no app of that name was made yet.
    bool ApplicationsTurnOffExcept(std::string_view name);

    void ClosePopupPhone();
    void OnCloseButton() override { ClosePopupPhone(); }
    /// Leaves the open app before it leaves the phone.
    void OnBackKey() override;

    // The two questions that the task cards put.
    void SetupDeliverItem(const InventoryItemData& item, const std::string& neighborName, TaskRecord task);
    void SetupVisitPopup(const std::string& neighborName, const std::string& neighborID);

    // What the task cards ask for, once the player has confirmed. Both put the phone away.
    void DeliverItemToNeighbor(TaskRecord task);
    void VisitNeighbor(const std::string& neighborID);

private:
    void Awake() override;
    void Update() override;
    void ShowHomeScreen();
    void ExitPhone();

    Ref<engine::Text> clockText;
    Ref<Node> closeButtonPhone;
    Ref<engine::CanvasGroup> homeScreen;
    /// The parent of the apps' screens.
    Ref<Node> safeAreaTransform;
    Ref<DeliverItemPopup> deliverTaskTrackerPopup;
    Ref<VisitNeighborPopup> visitNeighborTaskTrackerPopup;

    std::vector<Ref<Node>> ApplicationList;

    DESCRIBED(PhonePopup);
};

} // namespace trovelle
