#include "game/rooms/catalogue/FurnitureRecords.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"

namespace trovelle {

namespace {

using engine::Json;

// Rewards tell the two kinds of id apart by their length, so decoration ids stay below this.
constexpr int inventoryIdsPerSet = 100000;

const engine::ValidationRule idsAreSound("furniture", [](engine::Problems& problems) {
    std::set<int> seen;
    for (const FurnitureRecord& record : FurnitureRecord::All()) {
        if (record.ID() <= 0 || record.ID() >= inventoryIdsPerSet || !seen.insert(record.ID()).second) {
            problems.Add("the id of {} is out of range or taken", record.Name());
        }
    }
});

} // namespace

const std::vector<Json>& FurnitureRecord::TierRows() const {
    return engine::Assets::Document("balance/furniture_tiers")[isMaterial ? "materials" : "pieces"].Items();
}

int FurnitureRecord::InventoryID() const {
    return set["id"].AsInt() * inventoryIdsPerSet + ID();
}

std::string FurnitureRecord::DecorationPath() const {
    return "Decorations/" + Name();
}

std::string FurnitureRecord::ItemPath() const {
    return "Items/furniture/" + Name();
}

std::string FurnitureRecord::Place() const {
    for (const std::string& path : engine::Assets::ListDocuments("furniture")) {
        if (&engine::Assets::Document(path) == &set) {
            const Json* name = fields.Find("name");
            return fmt::format("content/{}.json, {}", path,
                               name && name->IsText() ? name->AsText() : fields.Dump());
        }
    }
    return fields.Dump();
}

const Json& FurnitureRecord::TierRow() const {
    const Json& tier = fields["tier"];
    const int number = tier.IsNumber() ? static_cast<int>(tier.AsDouble()) : 1;
    return TierRows().at(std::clamp(number, 1, TierCount()) - 1);
}

int FurnitureRecord::TierCount() const {
    return static_cast<int>(TierRows().size());
}

std::vector<const Json*> FurnitureRecord::Sets() {
    std::vector<const Json*> sets;
    for (const std::string& path : engine::Assets::ListDocuments("furniture")) {
        sets.push_back(&engine::Assets::Document(path));
    }
    std::ranges::sort(sets, {}, [](const Json* set) { return (*set)["id"].AsInt(); });
    return sets;
}

std::vector<FurnitureRecord> FurnitureRecord::Of(const Json& set) {
    std::vector<FurnitureRecord> records;
    for (const Json& piece : set["pieces"].Items()) {
        records.push_back({set, piece, false});
    }
    for (const Json& material : set["materials"].Items()) {
        records.push_back({set, material, true});
    }
    return records;
}

std::vector<FurnitureRecord> FurnitureRecord::All() {
    std::vector<FurnitureRecord> records;
    for (const Json* set : Sets()) {
        std::ranges::copy(Of(*set), std::back_inserter(records));
    }
    return records;
}

} // namespace trovelle
