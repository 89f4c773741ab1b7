/*
 * Answers catalogue-wide lookups by gathering records from every profile and searching them in
 * order. Nearly all of them follow one path: AssetInstance loads the asset, Profiles copies its
 * list, OfAllProfiles joins one list from each profile, and FindDressRecord scans the result.
 * These build a new list on every call, so a caller with many ids to resolve pays for the whole
 * catalogue each time. Lookup by inventory item differs, as it goes through an index kept in the
 * database object.
 */
#include "game/dressing/data/DressDatabase.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {
namespace {

constexpr std::string_view assetPath = "DressFramework/DressDatabase";

// The getters passed in return either a value or a const reference, and decay_t turns both into a
// plain list to append to. Records keep profile order, then their order within the profile, and
// that order decides which duplicate a lookup finds. Null records are kept.
template <class List>
std::decay_t<List> OfAllProfiles(List (DressProfileData::*list)() const) {
    std::decay_t<List> all;
    for (const Ref<DressProfileData> profile : DressDatabase::Profiles()) {
        std::ranges::copy(std::invoke(list, *profile), std::back_inserter(all));
    }
    return all;
}

} // namespace

DESCRIBE(DressDatabase, DataAsset) {
    type.Field("profiles", &DressDatabase::profiles);
}

Ref<DressDatabase> DressDatabase::AssetInstance() {
    const auto database = engine::Assets::Load<DressDatabase>(assetPath);
    if (!database) {
        Log::Error("DressDatabase doesn't exist in {}", assetPath);
    }
    return database;
}

std::vector<Ref<DressProfileData>> DressDatabase::Profiles() {
    const auto database = AssetInstance();
    // An empty list for a missing database lets the lookups built on it find nothing instead of
    // each checking for the asset.
    return database ? database->profiles : std::vector<Ref<DressProfileData>>();
}

Ref<DressProfileData> DressDatabase::GetProfileByID(int id) {
    return FindDressRecord(Profiles(), &DressRecord::ID, id);
}

Ref<DressProfileData> DressDatabase::GetProfileByUniqueID(std::string_view guid) {
    return FindDressRecord(Profiles(), &DressRecord::UniqueID, guid);
}

Ref<DressProfileData> DressDatabase::GetProfileByName(std::string_view name) {
    return FindDressRecord(Profiles(), &DressRecord::DataName, name);
}

DressList DressDatabase::GetAllDressDatas() {
    return OfAllProfiles(&DressProfileData::GetAllDressDatas);
}

// Nullopt means that no profile has this name, while an empty list means that the profile exists
// but has no dresses.
std::optional<DressList> DressDatabase::GetAllDressDatasInProfileByProfileName(std::string_view name) {
    const auto profile = GetProfileByName(name);
    return profile ? std::optional(profile->GetAllDressDatas()) : std::nullopt;
}

// Needs the database object itself, since the index is a member, and so checks for a missing asset
// here rather than through Profiles.
Ref<DressData> DressDatabase::GetDressByInventoryID(int id) {
    const auto database = AssetInstance();
    if (!database) {
        return nullptr;
    }
    const auto& dresses = database->ByInventoryID();
    const auto found = dresses.find(id);
    return found != dresses.end() ? found->second : nullptr;
}

// Builds the index on the first call and returns the same map afterwards. Nothing here rebuilds
// it, so a dress or item link that changes later does not show up in it.
const std::unordered_map<int, Ref<DressData>>& DressDatabase::ByInventoryID() const {
    if (!byInventoryID) {
        byInventoryID.emplace();
        for (const Ref<DressData> dress : OfAllProfiles(&DressProfileData::GetAllDressDatas)) {
            if (dress && dress->InventoryItemData()) {
                // try_emplace leaves an existing entry alone, so if two dresses share item 7, the
                // one earlier in the catalogue stays, matching the first-match rule of the scans.
                byInventoryID->try_emplace(dress->InventoryItemData()->ID(), dress);
            }
        }
    }
    return *byInventoryID;
}

// Local ids are numbered within a profile, so two profiles may both hold a 5; this gives the one
// from the earlier profile. Use the profile's own lookup when the profile is known.
Ref<DressData> DressDatabase::GetDressDataByLocalID(int id) {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::LocalID, id);
}

Ref<DressData> DressDatabase::GetDressDataByFullID(int id) {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::FullID, id);
}

Ref<DressData> DressDatabase::GetDressDataByUniqueID(std::string_view guid) {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::UniqueID, guid);
}

Ref<DressData> DressDatabase::GetDressDataByDataName(std::string_view name) {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::DataName, name);
}

// These are the collections that dresses belong to, not dresses whose IsSet is true.
std::vector<Ref<DressingSetData>> DressDatabase::GetAllSets() {
    return OfAllProfiles(&DressProfileData::DressSetDatas);
}

Ref<DressingSetData> DressDatabase::GetSetByLocalID(int id) {
    return FindDressRecord(GetAllSets(), &DressRecord::LocalID, id);
}

Ref<DressingSetData> DressDatabase::GetSetByFullID(int id) {
    return FindDressRecord(GetAllSets(), &DressRecord::FullID, id);
}

Ref<DressingSetData> DressDatabase::GetSetByDataName(std::string_view name) {
    return FindDressRecord(GetAllSets(), &DressRecord::DataName, name);
}

std::vector<Ref<DressVisualData>> DressDatabase::GetAllVisualDatas() {
    return OfAllProfiles(&DressProfileData::DressVisualDatas);
}

Ref<DressVisualData> DressDatabase::GetVisualDataByLocalID(int id) {
    return FindDressRecord(GetAllVisualDatas(), &DressRecord::LocalID, id);
}

Ref<DressVisualData> DressDatabase::GetVisualDataByFullID(int id) {
    return FindDressRecord(GetAllVisualDatas(), &DressRecord::FullID, id);
}

Ref<DressVisualData> DressDatabase::GetVisualDataByDataName(std::string_view name) {
    return FindDressRecord(GetAllVisualDatas(), &DressRecord::DataName, name);
}

std::vector<Ref<DressZoneData>> DressDatabase::GetAllZones() {
    return OfAllProfiles(&DressProfileData::DressZones);
}

Ref<DressZoneData> DressDatabase::GetZoneByLocalID(int id) {
    return FindDressRecord(GetAllZones(), &DressRecord::LocalID, id);
}

Ref<DressZoneData> DressDatabase::GetZoneByFullID(int id) {
    return FindDressRecord(GetAllZones(), &DressRecord::FullID, id);
}

Ref<DressZoneData> DressDatabase::GetZoneByDataName(std::string_view name) {
    return FindDressRecord(GetAllZones(), &DressRecord::DataName, name);
}

} // namespace trovelle
