#pragma once

#include "game/Common.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

class InventoryItemData;
class ItemUnlockDisplay;

/// A question that lies over the phone until it is answered.
class TaskConfirmation : public Component {
public:
    void Confirm();
    void Cancel();

protected:
    /// Only the latest question's answer runs.
    void Ask(const std::string& question, Callback<> onYes);

private:
    Ref<engine::Text> descriptionText;
    Callback<> onConfirm;

    DESCRIBED(TaskConfirmation);
};

/// Asks whether to go and see a neighbour.
class VisitNeighborPopup : public TaskConfirmation {
public:
    /// Also shows it.
    void Setup(const std::string& name, Callback<> onVisit);

private:
    Ref<engine::Text> titleText;

    DESCRIBED(VisitNeighborPopup);
};

/// Asks whether to finish a task with an item that the player has.
class DeliverItemPopup : public TaskConfirmation {
public:
    /// Also shows it.
    void Setup(const InventoryItemData& item, const std::string& neighborName, Callback<> onDeliver);

private:
    Ref<ItemUnlockDisplay> itemDisplay;

    DESCRIBED(DeliverItemPopup);
};

} // namespace trovelle
