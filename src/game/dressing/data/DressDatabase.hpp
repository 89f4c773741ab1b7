/*
 * Declares the static entry points through which dresses, collections, preset looks and zones are
 * found without knowing their profile. Callers need no instance, because the static functions load
 * the asset themselves. Lists are returned by value, so changing one leaves the catalogue as it
 * was. The instance itself holds just the profiles and an index of dresses by inventory item.
 */
#pragma once

#include "game/dressing/data/DressProfileData.hpp"

#include <optional>
#include <unordered_map>

namespace trovelle {

/// The dress catalogue. Each lookup goes through the profiles in order and gives the first match, or nothing.
class DressDatabase : public DataAsset {
public:
    /// Empty, with an error in the log, when the asset is missing.
    static Ref<DressDatabase> AssetInstance();

    static std::vector<Ref<DressProfileData>> Profiles();
    static std::vector<Ref<DressProfileData>> GetAllProfiles() { return Profiles(); }
    // The id here is the full id, since ID and FullID return the same field.
    static Ref<DressProfileData> GetProfileByID(int id);
    static Ref<DressProfileData> GetProfileByUniqueID(std::string_view guid);
    static Ref<DressProfileData> GetProfileByName(std::string_view name);

    static DressList GetAllDressDatas();
    static DressList GetAllDressDatasInProfile(const DressProfileData& profile) {
        return profile.GetAllDressDatas();
    }
    static std::optional<DressList> GetAllDressDatasInProfileByProfileName(std::string_view name);
    // Matches the exact mask, so a dress that covers further zones as well is left out.
    static DressList GetDressDatasByTargetMask(int mask) { return DressesWithMask(GetAllDressDatas(), mask); }
    static Ref<DressData> GetDressByInventoryID(int id);
    static Ref<DressData> GetDressDataByLocalID(int id);
    static Ref<DressData> GetDressDataByFullID(int id);
    static Ref<DressData> GetDressDataByUniqueID(std::string_view guid);
    static Ref<DressData> GetDressDataByDataName(std::string_view name);

    static std::vector<Ref<DressingSetData>> GetAllSets();
    static Ref<DressingSetData> GetSetByLocalID(int id);
    static Ref<DressingSetData> GetSetByFullID(int id);
    static Ref<DressingSetData> GetSetByDataName(std::string_view name);

    // Keeps the collections for which As gives a non-empty reference to the wanted type, in
    // catalogue order.
    template <class Collection>
    static std::vector<Ref<Collection>> GetAllSetsOfType() {
        std::vector<Ref<Collection>> found;
        for (const Ref<DressingSetData>& set : GetAllSets()) {
            if (const auto collection = set.As<Collection>()) {
                found.push_back(collection);
            }
        }
        return found;
    }

    static std::vector<Ref<DressVisualData>> GetAllVisualDatas();
    static Ref<DressVisualData> GetVisualDataByLocalID(int id);
    static Ref<DressVisualData> GetVisualDataByFullID(int id);
    static Ref<DressVisualData> GetVisualDataByDataName(std::string_view name);

    static std::vector<Ref<DressZoneData>> GetAllZones();
    static Ref<DressZoneData> GetZoneByLocalID(int id);
    static Ref<DressZoneData> GetZoneByFullID(int id);
    static Ref<DressZoneData> GetZoneByDataName(std::string_view name);

private:
    /// Made when first asked: a wardrobe that opens looks up every owned dress by its item.
    const std::unordered_map<int, Ref<DressData>>& ByInventoryID() const;

    // Order matters: when records in two profiles share an id or name, the earlier profile's
    // record is found.
    std::vector<Ref<DressProfileData>> profiles;
    // Mutable so that the const ByInventoryID can fill it. The optional tells an index not yet
    // built from one that was built and came out empty, which is therefore not built again.
    mutable std::optional<std::unordered_map<int, Ref<DressData>>> byInventoryID;

    DESCRIBED(DressDatabase);
};

} // namespace trovelle
