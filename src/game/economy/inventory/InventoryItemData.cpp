#include "game/economy/inventory/InventoryItemData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/render/Picture.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/shell/NTimeManager.hpp"

namespace trovelle {

namespace {

constexpr std::string_view unlockDatePattern = "MM/dd/yyyy HH:mm:ss";

/// What the save holds for one item.
struct StoredValues {
    int amount = 0;
    std::string firstUnlockDate;
    bool isRecentlyUnlock = false;

    DESCRIBED(StoredValues);
};

DESCRIBE(StoredValues) {
    type.Field("amount", &StoredValues::amount);
    type.Field("firstUnlockDate", &StoredValues::firstUnlockDate);
    type.Field("isRecentlyUnlock", &StoredValues::isRecentlyUnlock);
}

std::string VariableOf(int itemId) {
    return fmt::format("{}:{}", InventoryItemData::SmVariableCollection,
                       InventoryItemData::StoredDataSMVariableName(itemId));
}

StoredValues ReadData(int itemId) {
    const auto text = SaveManager::GetPersistentVariable<std::string>(VariableOf(itemId));
    return engine::TryFromJson<StoredValues>(text).value_or(StoredValues());
}

void WriteData(int itemId, const StoredValues& values) {
    SaveManager::SetPersistentVariable(VariableOf(itemId), engine::ToJson(values));
}

} // namespace

DESCRIBE(InventoryItemData, DataAsset) {
    type.Field("id", &InventoryItemData::id).Required();
    type.Field("dataName", &InventoryItemData::dataName).Required();
    type.Field("defaultValue", &InventoryItemData::defaultValue);
    type.Field("hasUnlimitedAmount", &InventoryItemData::hasUnlimitedAmount);
    type.Field("topAmount", &InventoryItemData::topAmount);
    type.Field("description", &InventoryItemData::description);
    type.Field("icon", &InventoryItemData::icon);
    type.Field("parentInventory", &InventoryItemData::parentInventory).Required();
}

DESCRIBE(ConsumableInventoryData, InventoryItemData) {
    type.Field("name", &ConsumableInventoryData::name);
    type.Field("tag", &ConsumableInventoryData::tag);
}

std::string InventoryItemData::StoredDataSMVariableName(int itemId) {
    return fmt::format("InventoryItemStoredData_{}", itemId);
}

engine::Guid InventoryItemData::UniqueGUID() const {
    return engine::Guid::FromName(fmt::format("InventoryItem/{}", id));
}

int InventoryItemData::GetAmount() const {
    const int amount = ReadData(id).amount;
    return amount == 0 ? defaultValue : amount;
}

void InventoryItemData::SetAmount(int newAmount) {
    StoredValues values = ReadData(id);
    values.amount = std::clamp(newAmount, 0, Cap());
    if (values.firstUnlockDate.empty()) {
        values.firstUnlockDate = NTimeManager::CurrentTime().ToString(unlockDatePattern);
    }
    WriteData(id, values);
    AmountChanged.Raise(values.amount);
}

void InventoryItemData::AddAmount(int change) {
    SetAmount(static_cast<int>(std::min<int64_t>(int64_t{GetAmount()} + change, Cap())));
}

bool InventoryItemData::HasRoomFor(int quantity) const {
    return quantity <= Cap() - GetAmount();
}

std::string InventoryItemData::GetFirstUnlockDate() const {
    return ReadData(id).firstUnlockDate;
}

void InventoryItemData::SetFirstUnlockDate(std::string date) {
    StoredValues values = ReadData(id);
    values.firstUnlockDate = std::move(date);
    WriteData(id, values);
}

bool InventoryItemData::GetIsRecentlyUnlock() const {
    return ReadData(id).isRecentlyUnlock;
}

void InventoryItemData::SetIsRecentlyUnlock(bool recent) {
    StoredValues values = ReadData(id);
    values.isRecentlyUnlock = recent;
    WriteData(id, values);
}

int InventoryItemData::Cap() const {
    return hasUnlimitedAmount ? std::numeric_limits<int>::max() : topAmount;
}

} // namespace trovelle
