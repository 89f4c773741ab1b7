/*
 * Loads the product and service assets into two lists when the catalogue itself is loaded, then
 * answers look-ups, price queries and availability filters from memory. Products are found by
 * index through a map, services by a scan of their list. OnLoaded must have run before anything is
 * looked up, since it fills all three containers.
 */
#include "game/economy/trading/TradingObject.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"

namespace trovelle {

namespace {

// The list is taken by value, so the erasing works on a copy and the catalogue's own list stays
// whole.
template <class Entry>
std::vector<Ref<Entry>> AvailableAt(std::vector<Ref<Entry>> entries, engine::DateTime date) {
    std::erase_if(entries, [date](const auto& entry) { return !entry->isAvailable(date); });
    return entries;
}

std::vector<double> PricesOf(Ref<GenericObject> entry, engine::DateTime date) {
    return entry ? entry->GetPurchasePrices(date) : std::vector<double>();
}

} // namespace

DESCRIBE(TradingObject, DataAsset) {
    type.Field("defualtCurrencies", &TradingObject::defualtCurrencies).Required();
}

void TradingObject::OnLoaded() {
    products = engine::Assets::LoadAll<ProductObject>("Products");
    services = engine::Assets::LoadAll<ServiceObject>("Services");
    for (const auto& product : products) {
        // When two products share an index, emplace keeps the first. The later one stays in the
        // list, where a search by name can still reach it.
        productsByIndex.emplace(product->index(), product);
    }
}

Ref<ProductObject> TradingObject::GetProduct(int index) const {
    const auto found = productsByIndex.find(index);
    return found == productsByIndex.end() ? nullptr : found->second;
}

// The item id alone picks the product; the inventory id only confirms it, so a mismatch gives
// nothing rather than another product.
Ref<ProductObject> TradingObject::GetProductByInventoryID(int inventoryId, int itemId) const {
    const auto product = GetProduct(itemId);
    return product && product->inventoryType()->ID() == inventoryId ? product : nullptr;
}

Ref<ProductObject> TradingObject::GetProductByName(std::string_view name) const {
    return engine::FirstOrEmpty(products, [name](const auto& product) { return product->name() == name; });
}

// Goes by way of the inventory item, whose numeric id doubles as the product's index.
Ref<ProductObject> TradingObject::GetProductByGUID(const engine::Guid& itemId) const {
    const auto item = InventoryDatabase::GetItemByUniqueID(itemId);
    return item ? GetProduct(item->ID()) : nullptr;
}

Ref<ServiceObject> TradingObject::GetService(int index) const {
    return engine::FirstOrEmpty(services, [index](const auto& service) { return service->index() == index; });
}

Ref<ServiceObject> TradingObject::GetServiceByName(std::string_view name) const {
    return engine::FirstOrEmpty(services, [name](const auto& service) { return service->name() == name; });
}

std::vector<double> TradingObject::GetProductPrice(int index, engine::DateTime date) const {
    return PricesOf(GetProduct(index), date);
}

std::vector<double> TradingObject::GetServicePrice(int index, engine::DateTime date) const {
    return PricesOf(GetService(index), date);
}

std::vector<Ref<ProductObject>> TradingObject::GetAvailableProducts(engine::DateTime date) const {
    return AvailableAt(products, date);
}

std::vector<Ref<ServiceObject>> TradingObject::GetAvailableServices(engine::DateTime date) const {
    return AvailableAt(services, date);
}

void TradingObject::Validate(engine::Problems& problems) const {
    for (const auto& product : products) {
        // If two products have index 5, the map gives the first for both, so only the second is
        // reported.
        if (GetProduct(product->index()) != product) {
            problems.Add("{} sells an item that already has a product", product->Path());
        }
    }
    for (const auto& service : services) {
        if (GetService(service->index()) != service) {
            problems.Add("the index of {} is taken", service->Path());
        }
    }
}

} // namespace trovelle
