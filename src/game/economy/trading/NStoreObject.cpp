/*
 * Resolves a store's listed indices to catalogue entries, settles their price and availability,
 * and carries out purchases. Rules are searched from the entry's slot, to the store, to the entry
 * itself. A purchase by object ends in the overload that takes an index, which makes every check
 * before it changes a balance. It then reports, takes the payment, and grants the item or runs the
 * service's handler.
 */
#include "game/economy/trading/NStoreObject.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/economy/trading/TradingManager.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

namespace {

using engine::DateTime;

// Indices that the catalogue lacks are dropped, so a position in the result may differ from the
// slot in the store's list. Rules by slot must therefore be looked up through the raw indices.
template <class Entry>
std::vector<Ref<Entry>> Resolve(const std::vector<int>& indices, Ref<Entry> (*find)(int)) {
    std::vector<Ref<Entry>> entries;
    for (const int index : indices) {
        if (const auto entry = find(index)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// The price is for one unit, and each currency is tested separately. With balances 100 and 5,
// prices 30 and 2 and a quantity of 3, the first passes at 90 but the second fails at 6. The price
// needs an amount for each currency, since at() throws when one is absent.
bool CanPay(const GenericObject& entry, const std::vector<double>& price, int quantity) {
    const std::vector<double> balances = entry.CurrencyValues();
    for (size_t i = 0; i < balances.size(); ++i) {
        if (balances[i] < price.at(i) * quantity) {
            return false;
        }
    }
    // A zero or negative quantity would pass the balance tests too easily, and paying for a
    // negative one would add money.
    return quantity > 0;
}

// Indexes the price without a bounds check, so it must follow a CanPay call with the same price.
void Pay(const GenericObject& entry, const std::vector<double>& price, int quantity) {
    for (size_t i = 0; i < entry.Currencies().size(); ++i) {
        entry.Currencies()[i].AddValue(-price[i] * quantity);
    }
}

// Sends the first currency only. The balance is read at the moment of the call, so this has to run
// before Pay to report what the player had before the purchase.
void ReportToBackend(const std::string& event, const GenericObject& entry, const std::vector<double>& price) {
    FirebaseManager::SendEvents(
        event, {{event, entry.name()}, {"Price", price.front()}, {"Money", entry.CurrencyValues().front()}});
}

} // namespace

DESCRIBE(NStoreObject, DataAsset) {
    type.Field("idStore", &NStoreObject::idStore).Required();
    type.Field("storeName", &NStoreObject::storeName);
    type.Field("storeModifier", &NStoreObject::storeModifier);
    type.Field("minNumberOfCheapItems", &NStoreObject::minNumberOfCheapItems);
    type.Field("numberOfShowedItems", &NStoreObject::numberOfShowedItems);
    type.Field("restockTimeInSeconds", &NStoreObject::restockTimeInSeconds);
    type.Field("itemIds", &NStoreObject::itemIds);
    type.Field("servicesIds", &NStoreObject::servicesIds);
    type.Field("modifiers", &NStoreObject::modifiers);
    type.Field("servicesModifiers", &NStoreObject::servicesModifiers);
}

// Store 3 gets StoreReload_3, so the ids must differ for stores to keep separate restock times.
std::string NStoreObject::StorePref() const {
    return fmt::format("StoreReload_{}", idStore);
}

Ref<ProductObject> NStoreObject::GetProduct(int index) {
    return TradingManager::tradingObject()->GetProduct(index);
}

Ref<ServiceObject> NStoreObject::GetService(int index) {
    return TradingManager::tradingObject()->GetService(index);
}

void NStoreObject::CheckSold(engine::Problems& problems, const std::vector<Ref<NStoreObject>>& stores,
                             bool (*known)(int inventoryId), std::string_view database) {
    for (const auto& store : stores) {
        // An empty store yields an empty list here. Indices unknown to the catalogue are already
        // gone from GetAllProducts, and Validate is what reports them.
        for (const auto& product : store ? store->GetAllProducts() : std::vector<Ref<ProductObject>>{}) {
            if (!known(product->inventoryId())) {
                problems.Add("the store {} sells {}, which is not in the {} database", store->StoreName(),
                             product->name(), database);
            }
        }
    }
}

std::vector<Ref<ProductObject>> NStoreObject::GetAllProducts() const {
    return Resolve(itemIds, GetProduct);
}

std::vector<Ref<InventoryItemData>> NStoreObject::GetAllInventoryItems() const {
    std::vector<Ref<InventoryItemData>> items;
    for (const auto& product : GetAllProducts()) {
        items.push_back(product->GetInventoryItem());
    }
    return items;
}

std::vector<Ref<ServiceObject>> NStoreObject::GetAllServices() const {
    return Resolve(servicesIds, GetService);
}

// Ownership alone decides; neither the date nor any rule plays a part.
std::vector<Ref<ProductObject>> NStoreObject::GetUnlockedProducts() const {
    auto products = GetAllProducts();
    std::erase_if(products, [](const auto& product) { return !product->GetInventoryItem()->IsUnlocked(); });
    return products;
}

std::vector<Ref<ProductObject>> NStoreObject::GetAvailableProducts(DateTime date) const {
    auto products = GetAllProducts();
    std::erase_if(products, [&](const auto& product) {
        return product->GetInventoryItem()->IsUnlocked() || !Offers(product, date);
    });
    return products;
}

std::vector<Ref<ServiceObject>> NStoreObject::GetAvailableServices(DateTime date) const {
    auto services = GetAllServices();
    std::erase_if(services, [&](const auto& service) { return !Offers(service, date); });
    return services;
}

// The entry's own modifiers are consulted only when no slot or store rule holds, so discounts from
// different levels do not add up.
const NEconomyModifier* NStoreObject::GetModifier(Ref<GenericObject> entry, DateTime date) const {
    const NEconomyModifier* modifier = SlotOrStoreModifier(entry, date);
    return modifier ? modifier : entry->GetModifier(date);
}

std::vector<double> NStoreObject::GetPrice(Ref<GenericObject> entry, DateTime date) const {
    // A withdrawn entry keeps its plain cost. If a rule both withdraws it and halves a cost of
    // 100, the price shown is still 100.
    const NEconomyModifier* modifier = Offers(entry, date) ? GetModifier(entry, date) : nullptr;
    return modifier ? modifier->GetPrices(entry->CostAmmounts()) : entry->CostAmmounts();
}

bool NStoreObject::IsAvailable(Ref<GenericObject> entry, DateTime date) const {
    // A slot or store rule can override the entry's own flag inside Offers, so the flag is tested
    // separately here.
    return entry->Available() && Offers(entry, date);
}

bool NStoreObject::TryBuy(Ref<GenericObject> entry, int quantity) const {
    if (const auto service = entry.As<ServiceObject>()) {
        return buyService(service, quantity);
    }
    // An entry that is neither a service nor a product becomes null in this cast, and the overload
    // then returns false.
    return buyProduct(entry.As<ProductObject>(), quantity);
}

bool NStoreObject::buyProduct(Ref<ProductObject> product, int quantity) const {
    return product && buyProduct(product->index(), quantity);
}

bool NStoreObject::buyProduct(int index, int quantity) const {
    const auto product = GetProduct(index);
    // The listing is tested first, so an index foreign to this store is logged even when the
    // catalogue does not know it either.
    if (!Lists(itemIds, index, "product") || !product) {
        return false;
    }
    // Fixed once for the check, the report and the payment. Paying may change a saved variable
    // that a price rule tests, so a later lookup could give another amount.
    const std::vector<double> price = GetPrice(product, NTimeManager::CurrentTime());
    // Room for the item is checked before any payment, because nothing below gives the money back.
    if (!CanPay(*product, price, quantity) || !product->GetInventoryItem()->HasRoomFor(quantity)) {
        return false;
    }
    // Reported before payment and delivery, so the balance and the count of owned products are
    // those from before the purchase.
    ReportPurchase(*product, price);
    Pay(*product, price, quantity);
    product->GetInventoryItem()->AddAmount(quantity);
    return true;
}

bool NStoreObject::buyService(Ref<ServiceObject> service, int quantity) const {
    return service && buyService(service->index(), quantity);
}

// Follows the same order as a product purchase, but with no test for room, as no item is granted.
bool NStoreObject::buyService(int index, int quantity) const {
    const auto service = GetService(index);
    if (!Lists(servicesIds, index, "service") || !service) {
        return false;
    }
    const std::vector<double> price = GetPrice(service, NTimeManager::CurrentTime());
    if (!CanPay(*service, price, quantity)) {
        return false;
    }
    ReportToBackend("ServiceBrought", *service, price);
    ZMAnalyticsAdapter::SendEventTo(service->name() + "_ServiceBrought", {AnalyticProviders::Engine});
    Pay(*service, price, quantity);
    // Runs after the payment, so the handler finds the balances already reduced. The costs it
    // receives are for one unit.
    service->excecuteBuyClass(*this, price);
    return true;
}

// Resolve skips unknown ids silently, so this is where they come to light.
void NStoreObject::Validate(engine::Problems& problems) const {
    for (const int id : itemIds) {
        if (!GetProduct(id)) {
            problems.Add("itemIds lists {}, which is the id of no product", id);
        }
    }
    for (const int id : servicesIds) {
        if (!GetService(id)) {
            problems.Add("servicesIds lists {}, which is the id of no service", id);
        }
    }
}

// Slot rules pair with the listed indices by position. With itemIds 7, 4, 9 and two rule lists,
// entry 4 uses the second list, while entry 9 has none and goes to the store's rules. An index
// listed twice uses the rules of its first slot.
const NEconomyModifier* NStoreObject::SlotOrStoreModifier(Ref<GenericObject> entry, DateTime date) const {
    const bool isService = static_cast<bool>(entry.As<ServiceObject>());
    const std::vector<int>& indices = isService ? servicesIds : itemIds;
    const ModifiersList& slots = isService ? servicesModifiers : modifiers;
    const auto slot = static_cast<size_t>(std::ranges::find(indices, entry->index()) - indices.begin());
    const NEconomyModifier* ofSlot =
        slot < slots.size() ? NEconomyModifier::LastHolding(slots[slot], date) : nullptr;
    // A slot whose rules do not hold at this date also falls back to the store.
    return ofSlot ? ofSlot : NEconomyModifier::LastHolding(storeModifier, date);
}

// A slot or store rule that holds replaces the entry's own availability altogether, in either
// direction.
bool NStoreObject::Offers(Ref<GenericObject> entry, DateTime date) const {
    const NEconomyModifier* modifier = SlotOrStoreModifier(entry, date);
    return modifier ? modifier->available : entry->isAvailable(date);
}

bool NStoreObject::Lists(const std::vector<int>& indices, int index, std::string_view kind) const {
    if (std::ranges::find(indices, index) == indices.end()) {
        Log::Error("The {} {} dont exist in this store ({})", kind, index, storeName);
        return false;
    }
    return true;
}

// TotalItems counts the owned products of this store, not the units bought.
void NStoreObject::ReportPurchase(const ProductObject& product, const std::vector<double>& price) const {
    ReportToBackend("ItemBrought", product, price);
    ZMAnalyticsAdapter::SendEvent("ItemBrought", {{"Name", product.name()},
                                                  {"Price", engine::Join(price, ",")},
                                                  {"TotalItems", GetUnlockedProducts().size()},
                                                  {"IdStore", idStore},
                                                  {"StoreName", storeName}});
}

} // namespace trovelle
