/*
 * Chooses the products of a store front and keeps them in the preferences until the next restock.
 * SetUp asks CanReload whether the saved time has passed: if so, candidates are filtered,
 * shuffled, cut to the number of slots and saved, and if not, the slots are rebuilt from their
 * saved records. Buying rewrites the record of that slot, so it stays sold after a restart. The
 * reload time and the slots are stored under keys built from GetPrefsKey.
 */
#include "game/economy/storefronts/NStoreController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/core/generic/ListExtensionMethods.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/economy/storefronts/NItemStoreController.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using Slots = NStoreControllerBase::Slots;

/// The cheap slots are drawn from this many times as many of the cheapest.
constexpr int cheapPoolFactor = 3;

// With 2 cheap slots, the first two positions swap with random ones among the six cheapest.
// Swapping, unlike copying, never offers a candidate twice.
void ShuffleCheapFirst(Slots& items, int cheapSlots) {
    const int count = static_cast<int>(items.size());
    // A negative setting counts as none and one above the list's size as the whole list. An empty
    // list skips the loop, so count - 1 is never used as an index there.
    const int cheap = std::clamp(cheapSlots, 0, count);
    if (cheap > 0) {
        std::ranges::stable_sort(items, {}, &NStoreItemBase::Cost);
    }
    for (int position = 0; position < cheap; ++position) {
        const int drawn = engine::Random::Range(0, cheapPoolFactor * cheapSlots);
        // A short list caps the draw: with 4 candidates, a drawn 5 becomes 3.
        std::swap(items[position], items[std::min(drawn, count - 1)]);
    }
    ListExtensionMethods::Shuffle(items, cheap);
}

} // namespace

DESCRIBE(NStoreControllerBase, Component) {
    type.Field("store", &NStoreControllerBase::store).Required();
    type.Field("cellTemplate", &NStoreControllerBase::cellTemplate);
    type.Field("itemsHolder", &NStoreControllerBase::itemsHolder);
    type.Method("OnTimeUp", &NStoreControllerBase::OnTimeUp);
}

DESCRIBE(NStoreController, NStoreControllerBase) {
    type.Field("storeName", &NStoreController::storeName);
}

void NStoreControllerBase::OnEnable() {
    if (itemsHolder) {
        // Old cells go first, or those of an earlier visit would stay beside the new ones. Without
        // a holder nothing is set up here, and SetUp has to be called from elsewhere.
        itemsHolder->DestroyChildren();
        SetUp();
    }
}

int NStoreControllerBase::GetPrefsKey() const {
    return store->IdStore();
}

std::string NStoreControllerBase::StorePref() const {
    return fmt::format("StoreReload_{}", GetPrefsKey());
}

std::string NStoreControllerBase::SlotKey(int number) const {
    return fmt::format("{}_Item_{}", GetPrefsKey(), number);
}

std::vector<Ref<ProductObject>> NStoreControllerBase::GetInventory() const {
    return store->GetAllProducts();
}

void NStoreControllerBase::SetUp() {
    if (CanReload()) {
        Log::Info("Reloading");
        SetUpNewItems();
    } else {
        Log::Info("Persistent");
        SetUpItemsFromPersistentData();
    }
}

bool NStoreControllerBase::CanReload() const {
    const auto due = ReadSavedPreference<engine::DateTime>(StorePref());
    // A front that has no saved time, as on its first visit, is due at once.
    return !due || TimeUtils::TimeHasPassed(*due);
}

void NStoreControllerBase::StartReloadTimer() {
    SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->RestockTimeInSeconds()).ToString());
}

void NStoreControllerBase::SaveReloadTime(const std::string& time) {
    Preferences::SetString(StorePref(), time);
}

void NStoreControllerBase::OnTimeUp() {
    // Without a saved time CanReload says yes, so SetUp restocks. Going through SetUp also runs
    // the override of a derived screen.
    Preferences::DeleteKey(StorePref());
    SetUp();
}

void NStoreControllerBase::SetUpNewItems() {
    StartReloadTimer();
    Slots candidates = GetNewItemsToShow();
    // The shuffle must precede the cut to the slot count, which keeps the front of the list and
    // with it the cheap picks.
    ShuffleCheapFirst(candidates, store->MinNumberOfCheapItems());
    itemsOnStore = ConfigureEconomyModifiers(std::move(candidates), true);
}

Slots NStoreControllerBase::GetNewItemsToShow() const {
    return GetRandomUniqueItems(store->GetAllInventoryItems());
}

Slots NStoreControllerBase::GetRandomUniqueItems(const std::vector<Ref<InventoryItemData>>& items) const {
    Slots candidates;
    for (const auto& item : items) {
        const auto product = NStoreObject::GetProduct(item->ID());
        const int owned = item->GetAmount();
        // Of an item with a top amount of 5, a player with none may be offered it, one with 2 only
        // if it is renewable, and one with 5 not at all.
        if (product && owned < item->TopAmount() && (owned == 0 || product->IsRenewable()) &&
            store->IsAvailable(product, NTimeManager::CurrentTime())) {
            candidates.push_back(std::make_shared<NStoreItemBase>(product));
        }
    }
    return candidates;
}

Slots NStoreControllerBase::ConfigureEconomyModifiers(Slots items, bool refreshSerializedData) {
    // Six slots and four candidates leave the last two slots null. A negative slot count would
    // turn into a huge size without the lower bound.
    items.resize(std::max(store->NumberOfShowedItems(), 0));
    for (int number = 0; refreshSerializedData && number < std::ssize(items); ++number) {
        if (const Slot& slot = items[number]) {
            SaveSlot(*slot, {.itemId = slot->Index(), .prefId = number});
        } else {
            // Otherwise the product of an earlier restock would come back in this slot at the next
            // load.
            Preferences::DeleteKey(SlotKey(number));
        }
    }
    return items;
}

// Writes the preference and the slot's own copy together so that they agree. The record's prefId
// picks the key.
void NStoreControllerBase::SaveSlot(NStoreItemBase& slot, const NStoreItemSerializable& record) const {
    Preferences::SetString(SlotKey(record.prefId), engine::ToJson(record));
    slot.SetSerializableData(record);
}

std::vector<NStoreItemSerializable> NStoreControllerBase::SavedSlots() const {
    std::vector<NStoreItemSerializable> records;
    // Numbers with nothing saved are skipped, so a record's position in the result can differ from
    // its slot number; prefId holds the real one.
    for (int number = 0; number < std::ssize(store->ItemIds()); ++number) {
        if (const auto record = ReadSavedPreference<NStoreItemSerializable>(SlotKey(number))) {
            records.push_back(*record);
        }
    }
    return records;
}

void NStoreControllerBase::SetUpItemsFromPersistentData() {
    // Unlike after a restock, the list has no null slots and may be shorter than the number of
    // slots.
    itemsOnStore.clear();
    for (const auto& record : SavedSlots()) {
        const auto product = NStoreObject::GetProduct(record.itemId);
        if (!product) {
            ReportMissing(record.itemId);
            continue;
        }
        // The record holds no price, so the modifier is looked up for the present moment.
        const auto* modifier = store->GetModifier(product, NTimeManager::CurrentTime());
        itemsOnStore.push_back(std::make_shared<NStoreItemBase>(product->GetInventoryItem(), product,
                                                                modifier, product->index()));
        itemsOnStore.back()->SetSerializableData(record);
    }
}

bool NStoreControllerBase::IsStoreSoldOut() const {
    // A front with no saved slots therefore counts as sold out. The loop does not stop at the
    // first unsold slot, so that every unknown item gets reported.
    bool soldOut = true;
    for (const auto& record : SavedSlots()) {
        if (std::ranges::count(store->ItemIds(), record.itemId) == 0) {
            ReportMissing(record.itemId);
        } else if (!record.tierUnlocked) {
            soldOut = false;
        }
    }
    return soldOut;
}

void NStoreControllerBase::ReportMissing(int itemId) const {
    Log::Error("The item {} doesn't exist int the store \"{}\"", itemId, store->StoreName());
}

NStoreControllerBase::Slot NStoreControllerBase::OnBuyItem(Slot slot) {
    FirebaseManager::SendEvents("ItemPurchase", {{"Store", store->StoreName()},
                                                 {"ItemID", slot->Index()},
                                                 {"AmountOnInventory", slot->InventoryItem()->GetAmount()},
                                                 {"Cost", slot->Cost()},
                                                 {"Currency", "No premium"},
                                                 {"Status", "Purchased"}});
    // The copy keeps the itemId and prefId set when the slot was saved or restored. A slot that
    // went through neither has prefId 0 and would overwrite the first record.
    NStoreItemSerializable record = slot->SerializedData();
    record.tierUnlocked = true;
    SaveSlot(*slot, record);
    return slot;
}

} // namespace trovelle
