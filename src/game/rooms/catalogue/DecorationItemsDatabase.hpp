#pragma once

#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

/// Finds decorations and their sets. Sets go by rising id, and their items in the order of their records.
/// A look-up gives the first match, or an empty reference.
class DecorationItemsDatabase {
public:
    static const std::vector<Ref<DecorationSetData>>& GetAllSets();
    static Ref<DecorationSetData> GetSetByID(int id);
    static Ref<DecorationSetData> GetSetByUniqueID(std::string_view uniqueID);
    static Ref<DecorationSetData> GetSetByName(std::string_view name);

    static const std::vector<Ref<DecorationItemData>>& GetAllItems();
    static Ref<DecorationItemData> GetItemByID(int id);
    static Ref<DecorationItemData> GetItemByInventoryID(int inventoryId);
    static Ref<DecorationItemData> GetItemByUniqueID(std::string_view uniqueID);
    /// Part of a name will do.
    static Ref<DecorationItemData> GetItemByName(std::string_view name);

    template <class T>
    static std::vector<Ref<T>> GetAllItemsOfType() {
        std::vector<Ref<T>> found;
        for (const auto& item : GetAllItems()) {
            if (const auto ofType = item.As<T>()) {
                found.push_back(ofType);
            }
        }
        return found;
    }
};

} // namespace trovelle
