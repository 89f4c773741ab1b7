// What the inventory, the stores and the texts hold for each wearable.

#include "engine/assets/Assets.hpp"
#include "game/dressing/catalogue/Wearable.hpp"
#include "game/shell/localization/IndexObject.hpp"

namespace trovelle {
namespace {

using engine::DerivedAssets;
using engine::Json;

// One below the lowest WearableKind, so it cannot meet the id of the outfit store, which is its
// kind's number.
constexpr int allDressingStoreId = 10000;

Json Item(const Wearable& wearable) {
    return Json::Object({{"type", "DressingInventoryData"},
                         {"id", wearable.id},
                         {"dataName", wearable.name},
                         {"name", wearable.name},
                         {"icon", wearable.IconKey()},
                         {"parentInventory", InventoryPathOf(wearable.kind)}});
}

Json Product(const Wearable& wearable) {
    return Json::Object(
        {{"use", wearable.shards > 0 ? "economy/ShardProduct" : "economy/CoinProduct"},
         {"item", wearable.ItemPath()},
         {"costAmmounts", Json::Array({wearable.shards > 0 ? wearable.shards : wearable.coins})}});
}

// A title that is missing is named where the wearable is read, rather than again as a text of no translation.
Json Texts(const Wearable& wearable) {
    // An empty title becomes "?", so both places in the array are filled, English first.
    const auto shown = [](const std::string& title) { return title.empty() ? std::string("?") : title; };
    return Json::Array({shown(wearable.en), shown(wearable.es)});
}

// The deriving function is a template argument, so that each instance takes no arguments and can
// be handed over as it is at the end.
template <Json (*derive)(const Wearable&)>
Json ForEachWearable() {
    Json derived;
    for (const Wearable& wearable : Wearable::All()) {
        derived.Set(wearable.name, derive(wearable));
    }
    return derived;
}

Json Collect(bool (*wanted)(const Wearable&), Json (*value)(const Wearable&)) {
    // Made an array at once, so that the result is an empty list when no wearable is wanted.
    Json values = Json::Array();
    for (const Wearable& wearable : Wearable::All()) {
        if (wanted(wearable)) {
            values.Append(value(wearable));
        }
    }
    return values;
}

Json Store(int id, const char* name, bool (*sells)(const Wearable&)) {
    // The lambda captures nothing, which lets it pass as a plain function pointer; the same holds
    // for the tests handed to Collect and Store.
    const Json ids = Collect(sells, [](const Wearable& wearable) { return Json(wearable.id); });
    return Json::Object({{"type", "NStoreObject"}, {"idStore", id}, {"storeName", name}, {"itemIds", ids}});
}

// The wardrobe lists outfits by store, since the bare set has no zone in common with them.
Json Stores() {
    // Starters and bare dresses are left out of what is for sale. The outfit store makes no such
    // cut: it lists each set, owned from the start or not, and the bare set with them.
    const auto forSale = [](const Wearable& wearable) { return !wearable.IsOwnedFromStart(); };
    const auto outfit = [](const Wearable& wearable) { return wearable.IsSet(); };
    return Json::Object({{"AllDressing", Store(allDressingStoreId, "AllDressing", forSale)},
                         {"Outfits", Store(static_cast<int>(WearableKind::Outfit), "Outfits", outfit)}});
}

Json ManagerLists() {
    const auto path = [](const Wearable& wearable) { return Json(wearable.DressPath()); };
    const Json fields = Json::Object({
        {"datasDefault", Collect([](const Wearable& wearable) { return wearable.IsOwnedFromStart(); }, path)},
        {"offDatas", Collect([](const Wearable& wearable) { return wearable.IsBare(); }, path)},
    });
    return Json::Object(
        {{"Manager", Json::Object({{"abstract", true}, {"DressingDatabaseManager", fields}})}});
}

// This folder has to match Wearable::ItemPath, by which dresses and products refer to their items.
const DerivedAssets items("Items/wearables", ForEachWearable<Item>);
const DerivedAssets products("Products/wearables", ForEachWearable<Product>);
const DerivedAssets stores("Stores/wearables", Stores);
const DerivedAssets managerLists("dressing/derived", ManagerLists);
const DerivedTexts names(ForEachWearable<Texts>);

} // namespace
} // namespace trovelle
