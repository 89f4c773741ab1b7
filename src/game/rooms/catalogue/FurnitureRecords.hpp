#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.hpp"

namespace trovelle {

/// One piece or material of content/furniture, from which all its assets are worked out.
struct FurnitureRecord {
    const engine::Json& set;
    const engine::Json& fields;
    bool isMaterial = false;

    int ID() const { return fields["id"].AsInt(); }
    int InventoryID() const;
    const std::string& Name() const { return fields["name"].AsText(); }
    const std::string& SetName() const { return set["name"].AsText(); }
    /// The paths of its DecorationItemData and its InventoryItemData.
    std::string DecorationPath() const;
    std::string ItemPath() const;

    /// Each set's document, by rising id.
    static std::vector<const engine::Json*> Sets();
    /// Its pieces, then its materials.
    static std::vector<FurnitureRecord> Of(const engine::Json& set);
    static std::vector<FurnitureRecord> All();
};

} // namespace trovelle
