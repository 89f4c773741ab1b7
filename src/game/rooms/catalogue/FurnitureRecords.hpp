#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.hpp"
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
    /// Its name, or for one that has none, its id.
    std::string Named() const;
    /// "content/furniture/bakery.json, brick_oven": where its author mends a mistake in it.
    std::string Place() const;
    /// How many tiers balance/furniture_tiers has for its kind.
    int TierCount() const;
    /// Its tier's row of balance/furniture_tiers: the nearest one when the tier is out of range, which the
    /// content check reports, so that its assets can still be worked out.
    const engine::Json& TierRow() const;
    /// The member when it names a value of E, else the name of E's first value, for the same reason.
    template <engine::NamedEnum E>
    engine::Json Named(std::string_view member) const {
        const engine::Json& value = fields[member];
        return value.IsText() && engine::ParseEnum<E>(value.AsText()) ? value
                                                                      : engine::Json(engine::EnumName(E{}));
    }

    /// Logs a fault, naming Place() and the member, for each member that its author wrote wrong.
    void CheckMembers() const;

    /// Each set's document, by rising id.
    static std::vector<const engine::Json*> Sets();
    /// Its pieces, then its materials, but for any whose id an earlier one has.
    static std::vector<FurnitureRecord> Of(const engine::Json& set);
    /// Its pieces, then its materials, as they are written.
    static std::vector<FurnitureRecord> Written(const engine::Json& set);
    /// Every set's, but for any without a name or whose id an earlier one has.
    static std::vector<FurnitureRecord> All();

private:
    const std::vector<engine::Json>& TierRows() const;
};

} // namespace trovelle
