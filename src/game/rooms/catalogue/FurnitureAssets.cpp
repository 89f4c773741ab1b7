// What the catalogue, the inventory and the stores hold for each record of content/furniture.

#include "engine/assets/Assets.hpp"
#include "game/dressing/doll/CharacterPose.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/shell/localization/IndexObject.hpp"

namespace trovelle {

namespace {

using engine::DerivedAssets;
using engine::Json;

// Makes the item that counts how many the player owns. Its id is the record's InventoryID, which
// Store lists too, while Decoration uses the record's ID. The topAmount comes from the tier, so
// records of one tier share it.
Json InventoryItem(const FurnitureRecord& record) {
    // A material named Oak gets materials/Oak_icon, since Material already uses materials/Oak as
    // the spriteShape; a piece of that name gets furniture/Oak.
    const std::string icon =
        record.isMaterial ? "materials/" + record.Name() + "_icon" : "furniture/" + record.Name();
    return Json::Object({{"type", "DecorationInventoryData"},
                         {"id", record.InventoryID()},
                         {"dataName", record.Name()},
                         {"topAmount", record.TierRow()["topAmount"]},
                         {"icon", icon},
                         {"parentInventory", "Inventory/DecorationSet_" + record.SetName()},
                         {"origin", record.Place()}});
}

Json Placeable(const FurnitureRecord& piece) {
    Json placeable = Json::Object({{"type", "PlaceableDecorationItemData"},
                                   {"roomFilter", piece.Named<RooomFilter>("room")},
                                   {"decorationTypeFilter", piece.Named<DecorationTypeFilter>("type")},
                                   {"placeableType", piece.Named<PlaceableType>("kind")},
                                   {"itemSize", piece.fields["size"]}});
    // The pose is optional: Named is asked for it only when the record has one, and otherwise the
    // member is left out.
    if (piece.fields.Find("pose")) {
        placeable.Set("requiredCharacterPoseEnumeration", piece.Named<CharacterPose>("pose"));
    }
    return placeable;
}

Json Material(const FurnitureRecord& material) {
    // A kind that is none of these is reported by the content check; the material is worked out as a wall's.
    const Json& written = material.fields["kind"];
    const bool known = written == Json("Floor") || written == Json("Shelves");
    const std::string kind = known ? written.AsText() : "Wall";
    // Floor gives FloorCovering and Shelves gives ShelvesCovering, while Wall has the flag
    // Wallpaper. The text built here has to be a name in DecorationTypeFilter, so a new kind needs
    // a flag to match.
    return Json::Object({{"type", "MaterialDecorationItemData"},
                         {"roomFilter", "Build"},
                         {"decorationTypeFilter", kind == "Wall" ? "Wallpaper" : kind + "Covering"},
                         {"materialType", kind},
                         {"spriteShape", "materials/" + material.Name()}});
}

// Starts from the part that differs between pieces and materials, then adds what both share. The
// paths tie the decoration to its set and its inventory item, which DecorationItemData requires.
Json Decoration(const FurnitureRecord& record) {
    Json decoration = record.isMaterial ? Material(record) : Placeable(record);
    decoration.Set("id", record.ID());
    decoration.Set("parentSet", "DecorationSets/" + record.SetName());
    decoration.Set("inventoryItemData", record.ItemPath());
    decoration.Set("origin", record.Place());
    return decoration;
}

Json Product(const FurnitureRecord& record) {
    const Json& tier = record.TierRow();
    // The mere presence of shards decides: a tier with 50 coins and 3 shards sells for 3 shards,
    // and its coins are ignored.
    const bool inShards = tier.Find("shards") != nullptr;
    return Json::Object({{"use", inShards ? "economy/ShardProduct" : "economy/CoinProduct"},
                         {"item", record.ItemPath()},
                         {"costAmmounts", Json::Array({tier[inShards ? "shards" : "coins"]})},
                         {"isRenewable", true},
                         {"origin", record.Place()}});
}

// The deriving function is a template argument, so ForEachRecord<Product> is itself a function
// without parameters that can be handed to DerivedAssets. Results are keyed by record name, so a
// piece and a material must not share one.
template <auto derive>
Json ForEachRecord() {
    Json assets = Json::Object();
    for (const FurnitureRecord& record : FurnitureRecord::All()) {
        assets.Set(record.Name(), derive(record));
    }
    return assets;
}

Json DecorationSets() {
    Json sets = Json::Object();
    for (const Json* set : FurnitureRecord::Sets()) {
        Json asset =
            Json::Object({{"type", "DecorationSetData"}, {"id", (*set)["id"]}, {"dataName", (*set)["name"]}});
        // Refers into the asset, so everything has to be appended before the asset is moved into
        // the sets.
        Json& items = asset.Set("items", Json::Array());
        for (const FurnitureRecord& record : FurnitureRecord::Of(*set)) {
            items.Append(record.DecorationPath());
        }
        sets.Set((*set)["name"].AsText(), std::move(asset));
    }
    return sets;
}

Json Store(int id, const std::string& name, const std::vector<FurnitureRecord>& records) {
    Json itemIds = Json::Array();
    for (const FurnitureRecord& record : records) {
        itemIds.Append(record.InventoryID());
    }
    return Json::Object(
        {{"type", "NStoreObject"}, {"idStore", id}, {"storeName", name}, {"itemIds", itemIds}});
}

Json Stores() {
    // Set stores take the id of their set, so no set may have this id, nor may one be called
    // Furniture, the key of the store for the whole catalogue.
    constexpr int wholeCatalogueId = 100;
    Json stores = Json::Object({{"Furniture", Store(wholeCatalogueId, "Furniture", FurnitureRecord::All())}});
    for (const Json* set : FurnitureRecord::Sets()) {
        const std::string& name = (*set)["name"].AsText();
        stores.Set(name, Store((*set)["id"].AsInt(), name, FurnitureRecord::Of(*set)));
    }
    return stores;
}

// A title that is missing is reported by the content check, as the record's own member.
Json Titles(const Json& record) {
    const auto title = [&record](std::string_view language) {
        return record[language].IsText() ? record[language] : Json("?");
    };
    // Only the position tells the languages apart: English first, then Spanish.
    return Json::Array({title("en"), title("es")});
}

Json Names() {
    Json texts = ForEachRecord<[](const FurnitureRecord& record) { return Titles(record.fields); }>();
    for (const Json* set : FurnitureRecord::Sets()) {
        // Set titles go into the same object as record titles, so a set must not share its name
        // with a record.
        texts.Set((*set)["name"].AsText(), Titles(*set));
    }
    return texts;
}

const DerivedTexts names(Names);
const DerivedAssets items("Items/furniture", ForEachRecord<InventoryItem>);
const DerivedAssets decorations("Decorations", ForEachRecord<Decoration>);
// The folder has to match the one that DecorationItemsDatabase loads and the parentSet paths that
// Decoration writes.
const DerivedAssets sets("DecorationSets", DecorationSets);
const DerivedAssets products("Products/furniture", ForEachRecord<Product>);
const DerivedAssets stores("Stores/furniture", Stores);

} // namespace

} // namespace trovelle
