#pragma once

#include "engine/base/Guid.hpp"
#include "game/Common.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

class InventoryData;

/// Something that the player can own. How many they own is read from the save and written to it at once.
class InventoryItemData : public DataAsset {
public:
    /// The collection of the items' saved records.
    static constexpr std::string_view SmVariableCollection = "InventoryStoredData";
    /// How the name of each item's variable begins: the item's id follows.
    static constexpr std::string_view StoredDataNameStart = "InventoryItemStoredData_";
    static std::string StoredDataSMVariableName(int itemId);

    /// Raised by SetAmount with the amount that was stored.
    Event<int> AmountChanged;

    int ID() const { return id; }
    engine::Guid UniqueGUID() const;
    std::string UniqueID() const { return UniqueGUID().ToString(); }
    /// For whatever is shown by name, also the key of that text.
    const std::string& DataName() const { return dataName; }
    const std::string& Description() const { return description; }
    Ref<engine::Picture> Icon() const { return icon; }
    Ref<InventoryData> ParentInventory() const { return parentInventory; }
    bool HasUnlimitedAmount() const { return hasUnlimitedAmount; }
    int TopAmount() const { return topAmount; }

    /// The default value stands in for an amount of 0.
    int GetAmount() const;
    /// Keeps it between 0 and the top amount. The first call stamps the date of unlocking.
    void SetAmount(int newAmount);
    void AddAmount(int change);
    /// Whether that many more would stay within the top amount.
    bool HasRoomFor(int quantity) const;
    bool IsUnlocked() const { return GetAmount() != 0; }
    bool IsConsumable() const { return topAmount >= 2 || hasUnlimitedAmount; }

    /// Such as "12/18/2026 07:55:57"; empty until the amount is first set.
    std::string GetFirstUnlockDate() const;
    void SetFirstUnlockDate(std::string date);
    bool GetIsRecentlyUnlock() const;
    void SetIsRecentlyUnlock(bool recent);

private:
    int Cap() const;

    int id = 0;
    std::string dataName;
    int defaultValue = 0;
    bool hasUnlimitedAmount = false;
    int topAmount = 1;
    std::string description;
    Ref<engine::Picture> icon;
    Ref<InventoryData> parentInventory;

    DESCRIBED(InventoryItemData);
};

/// An item that is used up.
class ConsumableInventoryData : public InventoryItemData {
public:
    const std::string& Name() const { return name; }
    const std::string& Tag() const { return tag; }

private:
    std::string name;
    std::string tag;

    DESCRIBED(ConsumableInventoryData);
};

} // namespace trovelle
