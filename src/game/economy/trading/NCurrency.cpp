/*
 * Gives saved variables and inventory items one interface for identity, balance and payment.
 * Identity lookups use the variable if it is declared and otherwise fall back to the item. Reading
 * and writing a balance choose by whether the variable key is filled in.
 */
#include "game/economy/trading/NCurrency.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

namespace {

constexpr const char* unnamed = "<none>";

} // namespace

DESCRIBE(NCurrency) {
    type.Field("variable", &NCurrency::variable);
    type.Field("item", &NCurrency::item);
}

engine::Guid NCurrency::GetGuid() const {
    if (const auto declared = SaveManager::GetPersistentVariableBase(variable)) {
        return declared->IdVariable();
    }
    return item ? item->UniqueGUID() : engine::Guid();
}

std::string NCurrency::GetName() const {
    if (const auto declared = SaveManager::GetPersistentVariableBase(variable)) {
        return declared->NameVariable();
    }
    return item ? item->DataName() : unnamed;
}

std::string NCurrency::GetFullName() const {
    if (const auto declared = SaveManager::GetPersistentVariableBase(variable)) {
        return declared->FullPath();
    }
    return item ? item->ParentInventory()->DataName() + "/" + item->DataName() : unnamed;
}

// With an empty variable key the item is dereferenced, so one of the two must be set.
double NCurrency::GetValue() const {
    return isVariable() ? SaveManager::GetPersistentVariable<double>(variable) : item->GetAmount();
}

void NCurrency::SetValue(double value) const {
    if (!isVariable()) {
        // The cast cuts towards zero, so 7.9 is stored as 7.
        item->SetAmount(static_cast<int>(value));
    } else if (const auto* declared = variable.Find(); declared && declared->ValidateType<int>()) {
        SaveManager::SetPersistentVariable(variable, static_cast<int>(value));
    } else {
        SaveManager::SetPersistentVariable(variable, value);
    }
}

void NCurrency::AddValue(double change) const {
    // An item's change is cut before the sum. With 10 owned, a change of -2.5 becomes -2 and
    // leaves 8, whereas adding first would give 7.5, stored as 7.
    SetValue(GetValue() + (isVariable() ? change : std::trunc(change)));
}

} // namespace trovelle
