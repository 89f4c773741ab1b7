/*
 * Searches one profile's zones, preset looks and collections, resolves the ids of saved looks and
 * prepares zone targets on a character. Dresses are not stored in the profile directly:
 * GetAllDressDatas joins them from the collections, and the inherited dress lookups run over that
 * list. A zone's position in dressZones is its identity in every dress mask, so reordering the
 * zones changes what existing masks mean.
 */
#include "game/dressing/data/DressProfileData.hpp"

#include <unordered_map>
#include <unordered_set>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"

namespace trovelle {

DESCRIBE(DressProfileData, DressRecord) {
    type.Field("dressZones", &DressProfileData::dressZones);
    type.Field("dressVisualDatas", &DressProfileData::dressVisualDatas);
    type.Field("dressSetsDatas", &DressProfileData::dressSetsDatas);
}

// Follows the order of the collections and then of the dresses in each, which settles who wins
// when two share an id. Null dresses pass through, so callers have to check for them.
DressList DressProfileData::GetAllDressDatas() const {
    DressList dresses;
    for (const Ref<DressingSetData> collection : dressSetsDatas) {
        std::ranges::copy(collection->DressDatas(), std::back_inserter(dresses));
    }
    return dresses;
}

// The name is the data name of the dress's parent collection. It is read from the dress's own
// link, so a dress without that link is left out even if a collection lists it.
DressList DressProfileData::GetDressDatasByDressSetName(std::string_view name) const {
    DressList dresses = GetAllDressDatas();
    std::erase_if(dresses, [name](Ref<DressData> dress) {
        return !dress || !dress->ParentDressSetData() || dress->ParentDressSetData()->DataName() != name;
    });
    return dresses;
}

// The number alone tells the kind: 999 is looked up as a local id, 1000 as a full one.
Ref<DressData> DressProfileData::GetDressDataBySavedID(int id) const {
    return id < DressData::lowestFullID ? GetDressDataByLocalID(id) : GetDressDataByFullID(id);
}

// Looked up in one index of the dresses: a saved look that anyone may have written can hold ids by the
// thousand, and each had gathered every dress of the profile again.
DressList DressProfileData::GetDressDatasBySavedIDs(const std::vector<int>& ids) const {
    std::unordered_map<int, Ref<DressData>> byLocal;
    std::unordered_map<int, Ref<DressData>> byFull;
    for (const Ref<DressData>& dress : GetAllDressDatas()) {
        if (dress) {
            // try_emplace keeps the first dress for an id, so the result agrees with
            // GetDressDataBySavedID when ids repeat.
            byLocal.try_emplace(dress->LocalID(), dress);
            byFull.try_emplace(dress->FullID(), dress);
        }
    }
    DressList dresses;
    // Tracks dresses rather than ids, because one dress can be named twice in different ways. If
    // local id 12 and full id 3012 mean the same dress, the list 12, 3012 yields it once, at the
    // place of the 12.
    std::unordered_set<const DressData*> named;
    for (const int id : ids) {
        const auto& index = id < DressData::lowestFullID ? byLocal : byFull;
        if (const auto found = index.find(id);
            found != index.end() && named.insert(found->second.Get()).second) {
            dresses.push_back(found->second);
        }
    }
    return dresses;
}

Ref<DressingSetData> DressProfileData::GetSetByLocalID(int id) const {
    return FindDressRecord(dressSetsDatas, &DressRecord::LocalID, id);
}

Ref<DressingSetData> DressProfileData::GetSetByFullID(int id) const {
    return FindDressRecord(dressSetsDatas, &DressRecord::FullID, id);
}

Ref<DressingSetData> DressProfileData::GetSetByDataName(std::string_view name) const {
    return FindDressRecord(dressSetsDatas, &DressRecord::DataName, name);
}

Ref<DressVisualData> DressProfileData::GetVisualDataByLocalID(int id) const {
    return FindDressRecord(dressVisualDatas, &DressRecord::LocalID, id);
}

Ref<DressVisualData> DressProfileData::GetVisualDataByFullID(int id) const {
    return FindDressRecord(dressVisualDatas, &DressRecord::FullID, id);
}

Ref<DressVisualData> DressProfileData::GetVisualDataByDataName(std::string_view name) const {
    return FindDressRecord(dressVisualDatas, &DressRecord::DataName, name);
}

Ref<DressZoneData> DressProfileData::GetZoneByLocalID(int id) const {
    return FindDressRecord(dressZones, &DressRecord::LocalID, id);
}

Ref<DressZoneData> DressProfileData::GetZoneByFullID(int id) const {
    return FindDressRecord(dressZones, &DressRecord::FullID, id);
}

Ref<DressZoneData> DressProfileData::GetZoneByDataName(std::string_view name) const {
    return FindDressRecord(dressZones, &DressRecord::DataName, name);
}

// Adds a target for every zone, in order, so that target i belongs to zone i and to bit i of a
// mask. Leaving one out would shift all later zones onto the wrong bits.
std::vector<DressZoneTarget> DressProfileData::MakeTargets(Node& root) const {
    std::vector<DressZoneTarget> targets;
    for (const Ref<DressZoneData> zone : dressZones) {
        targets.push_back(zone->MakeTarget(root));
    }
    return targets;
}

void DressProfileData::Validate(engine::Problems& problems) const {
    // Dress masks are ints with one bit per zone, so a 33rd zone would have no bit and is
    // reported.
    constexpr size_t maskBits = 32;
    if (dressZones.size() > maskBits) {
        problems.Add("a mask has room for only {} zones", maskBits);
    }
}

} // namespace trovelle
