#pragma once

#include "game/Common.hpp"

namespace engine {
class Dropdown;
class Text;
} // namespace engine

namespace trovelle {

class InventoryItemUI;

/// Lists the decorations that the player owns when it wakes, whether they are in use or not.
class InventoryFurnitureTab : public Component {
public:
    /// The options of the drop-down, in its order.
    enum class Filter { All, Furniture, Carpets, WallItems, Materials };

    void LoadData();
    void SetDropDown();
    void OnFurnitureDropDownChanged(int option);

private:
    void Awake() override;

    Ref<InventoryItemUI> cellTemplate;
    Ref<Node> furnitureContainer;
    Ref<engine::Dropdown> dropDownFilter;
    std::vector<std::string> furnitureFilterKeys;
    Ref<engine::Text> totalText;
    /// Shown while no cell is.
    Ref<Node> emptyNotice;

    std::vector<Ref<InventoryItemUI>> cells;
    // Each amount may be as large as an int holds, and so the sum of a few hundred of them is not.
    int64_t totalAmount = 0;

    DESCRIBED(InventoryFurnitureTab);
};

} // namespace trovelle
