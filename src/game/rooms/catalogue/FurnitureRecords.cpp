/*
 * Turns the documents of content/furniture into records, which hold references into that JSON and
 * copy none of it, so a record is good only while its document stays loaded. Sets orders the
 * documents, Written reads one as it stands, and All keeps the records that can be worked out; Of
 * picks one set's from All. The check of ids goes through Written instead, to see what All leaves
 * out.
 */
#include "game/rooms/catalogue/FurnitureRecords.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"

#include <map>
#include <set>

namespace trovelle {

namespace {

using engine::Json;

// Rewards tell the two kinds of id apart by their length, so decoration ids stay below this.
constexpr int inventoryIdsPerSet = 100000;

// A decoration id is (set id - 100) * 1000 + n; it is never changed.
constexpr int idsPerSet = 1000;

const engine::ValidationRule idsAreSound("furniture", [](engine::Problems&) {
    // Shared by the sets and filled only with ids in range. try_emplace keeps the first owner, so
    // a repeat is reported under the later record and names the earlier.
    std::map<int, std::string> owners;
    for (const Json* set : FurnitureRecord::Sets()) {
        // Set 103 gives 3000, so its ids run from 3001 to 3999.
        const int first = ((*set)["id"].AsInt() - 100) * idsPerSet;
        for (const FurnitureRecord& record : FurnitureRecord::Written(*set)) {
            engine::Problems problems(record.Place() + ", id");
            const Json& id = record.fields["id"];
            if (id.GetKind() != Json::Kind::Integer || id.AsInt() <= first ||
                id.AsInt() >= first + idsPerSet) {
                problems.Add("{} is not one of its set's, which run from {} to {}", id.Dump(), first + 1,
                             first + idsPerSet - 1);
            } else if (const auto [owner, isNew] = owners.try_emplace(id.AsInt(), record.Named()); !isNew) {
                problems.Add("{} is {}'s already", id.AsInt(), owner->second);
            }
        }
    }
});

} // namespace

const std::vector<Json>& FurnitureRecord::TierRows() const {
    return engine::Assets::Document("balance/furniture_tiers")[isMaterial ? "materials" : "pieces"].Items();
}

int FurnitureRecord::InventoryID() const {
    // Piece 3007 of set 103 becomes 103 * 100000 + 3007 = 10303007.
    return set["id"].AsInt() * inventoryIdsPerSet + ID();
}

std::string FurnitureRecord::DecorationPath() const {
    return "Decorations/" + Name();
}

std::string FurnitureRecord::ItemPath() const {
    return "Items/furniture/" + Name();
}

std::string FurnitureRecord::Named() const {
    const Json& name = fields["name"];
    return name.IsText() ? name.AsText() : "the record of id " + fields["id"].Dump();
}

std::string FurnitureRecord::Place() const {
    const std::string record = Named();
    for (const std::string& path : engine::Assets::ListDocuments("furniture")) {
        // Compares addresses, so a set that is not the very document that Assets holds gets the
        // name alone.
        if (&engine::Assets::Document(path) == &set) {
            return fmt::format("content/{}.json, {}", path, record);
        }
    }
    return record;
}

const Json& FurnitureRecord::TierRow() const {
    const Json& tier = fields["tier"];
    const int number = tier.IsNumber() ? static_cast<int>(tier.AsDouble()) : 1;
    // Clamps before taking one off for the index: of five tiers, 9 gives the row at 4 and 0 the
    // row at 0. The table needs at least one row.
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
    // The order decides who keeps a repeated id in All: the set with the lower id comes first.
    std::ranges::sort(sets, {}, [](const Json* set) { return (*set)["id"].AsInt(); });
    return sets;
}

std::vector<FurnitureRecord> FurnitureRecord::Of(const Json& set) {
    std::vector<FurnitureRecord> records;
    // Filters All, not Written, so that a record is left out here too when another set has its id
    // first.
    for (const FurnitureRecord& record : All()) {
        if (&record.set == &set) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<FurnitureRecord> FurnitureRecord::Written(const Json& set) {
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
    // Entered last in the test below, so a record without a name does not use up its id.
    std::set<int> seen;
    for (const Json* set : Sets()) {
        for (const FurnitureRecord& record : Written(*set)) {
            const Json& id = record.fields["id"];
            const Json& name = record.fields["name"];
            // One that has no name, or another's id, is named by the content check and worked out no further.
            if (name.IsText() && id.GetKind() == Json::Kind::Integer && seen.insert(id.AsInt()).second) {
                records.push_back(record);
            }
        }
    }
    return records;
}

} // namespace trovelle
