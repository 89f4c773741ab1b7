#include "game/economy/inventory/InventoryItemData.hpp"

#include <unordered_map>

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/render/Picture.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/core/save/VariableBase.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/shell/time/NTimeManager.hpp"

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

SavedRecord<StoredValues> RecordOf(int itemId) {
    return SavedRecord<StoredValues>(VariableKey(InventoryItemData::SmVariableCollection,
                                                 InventoryItemData::StoredDataSMVariableName(itemId)));
}

// A backup is judged by every item's record, also those of items not yet looked at in this run.
const bool itemsRead =
    SavedRecord<StoredValues>::ReadsEvery(std::string(InventoryItemData::SmVariableCollection),
                                          std::string(InventoryItemData::StoredDataNameStart));

/// The record last read for one item: its variable, and the text it was read from.
struct LastRead {
    VariableBase* variable = nullptr;
    std::string text;
    StoredValues values;
};

/// The records last read, by item. A screen that opens reads hundreds of them: finding each variable by its
/// name and parsing each text again would stall its first frame. A declared variable lasts until the game
/// restarts, when this is forgotten too, so it is looked up only once.
Global<std::unordered_map<int, LastRead>> lastRead;

const StoredValues& Read(int itemId) {
    LastRead& last = (*lastRead)[itemId];
    if (!last.variable) {
        last.variable = RecordOf(itemId).Body();
        last.values = RecordOf(itemId).Load();
        if (last.variable) {
            last.text = last.variable->Value();
        }
        return last.values;
    }
    // Compared where it lies, since copying each text would cost a screen of cards as much as parsing.
    if (const std::string& text = last.variable->ValueInPlace(); text != last.text) {
        last.values = RecordOf(itemId).Load();
        last.text = text;
    }
    return last.values;
}

/// What is written is kept as read, so that a change of amount, such as a purchase, is not parsed again.
void Write(int itemId, const StoredValues& values) {
    const SavedRecord<StoredValues> record = RecordOf(itemId);
    record.Save(values);
    LastRead& last = (*lastRead)[itemId];
    last.variable = record.Body();
    if (last.variable) {
        last.text = last.variable->Value();
        last.values = values;
    }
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
    return fmt::format("{}{}", StoredDataNameStart, itemId);
}

engine::Guid InventoryItemData::UniqueGUID() const {
    return engine::Guid::FromName(fmt::format("InventoryItem/{}", id));
}

int InventoryItemData::GetAmount() const {
    // Nothing the game does keeps more than the cap, but a tester's cheat writes the record as it likes.
    const int amount = std::min(Read(id).amount, Cap());
    return amount == 0 ? defaultValue : amount;
}

void InventoryItemData::SetAmount(int newAmount) {
    StoredValues values = Read(id);
    values.amount = std::clamp(newAmount, 0, Cap());
    if (values.firstUnlockDate.empty()) {
        values.firstUnlockDate = NTimeManager::CurrentTime().ToString(unlockDatePattern);
    }
    Write(id, values);
    AmountChanged.Raise(values.amount);
}

void InventoryItemData::AddAmount(int change) {
    SetAmount(static_cast<int>(std::min<int64_t>(int64_t{GetAmount()} + change, Cap())));
}

bool InventoryItemData::HasRoomFor(int quantity) const {
    return quantity <= Cap() - GetAmount();
}

std::string InventoryItemData::GetFirstUnlockDate() const {
    return Read(id).firstUnlockDate;
}

void InventoryItemData::SetFirstUnlockDate(std::string date) {
    StoredValues values = Read(id);
    values.firstUnlockDate = std::move(date);
    Write(id, values);
}

bool InventoryItemData::GetIsRecentlyUnlock() const {
    return Read(id).isRecentlyUnlock;
}

void InventoryItemData::SetIsRecentlyUnlock(bool recent) {
    StoredValues values = Read(id);
    values.isRecentlyUnlock = recent;
    Write(id, values);
}

int InventoryItemData::Cap() const {
    return hasUnlimitedAmount ? std::numeric_limits<int>::max() : topAmount;
}

} // namespace trovelle
