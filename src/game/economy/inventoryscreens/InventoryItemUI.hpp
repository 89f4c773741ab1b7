#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

class ConsumableInventoryData;
class DecorationItemDisplay;
class InventoryItemData;

/// A cell that shows an item, and how many of it the player owns.
class InventoryItemUI : public Component {
public:
    void SetData(Ref<InventoryItemData> data, int value);
    Ref<InventoryItemData> ItemInventoryData() const { return itemInventoryData; }

private:
    Ref<engine::Text> titleName;
    Ref<engine::Text> counter;
    Ref<engine::Image> iconImage;
    /// May be empty.
    Ref<DecorationItemDisplay> decorationItemDisplay;
    Ref<InventoryItemData> itemInventoryData;

    DESCRIBED(InventoryItemUI);
};

/// The same for something that is used up.
class InventoryConsumableItemUI : public Component {
public:
    void SetData(Ref<ConsumableInventoryData> data, int value);
    Ref<ConsumableInventoryData> Data() const { return consumableInventoryData; }

private:
    Ref<engine::Text> titleName;
    Ref<engine::Text> counter;
    Ref<engine::Image> iconImage;
    Ref<ConsumableInventoryData> consumableInventoryData;

    DESCRIBED(InventoryConsumableItemUI);
};

} // namespace trovelle
