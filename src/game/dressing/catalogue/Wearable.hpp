#pragma once

#include <optional>
#include <span>

#include "game/Common.hpp"

namespace trovelle {

/// The zones of the doll, in the order of their mask bits. Only dress displays have an Icon part.
NAMED_ENUM(DollZone, Hair, Skin, HairColour, Face, Top, Bottom, Shoes, Hat, Glasses, Extra, Icon);

/// What a wearable is. Each kind is a collection, and its number is the id of that and of its inventory.
/// Remove holds the dresses that take clothes off.
NAMED_ENUM(WearableKind, Remove = 10001, Top = 10004, Hair = 10008, Hat = 10009, Glasses = 10011,
           Face = 10013, Bottom = 10016, Shoes = 10018, Extra = 10019, Outfit = 10022, Skin = 10023,
           HairColour = 10024);

std::string InventoryPathOf(WearableKind kind);

/// One record of content/dressing/wearables.json, from which its dress, item and product are derived.
struct Wearable {
    static const std::vector<Wearable>& All();

    std::vector<DollZone> Zones() const;
    int TargetMask() const;
    /// A Remove record without zones is the bare set, which takes an outfit off.
    bool IsSet() const { return kind == WearableKind::Outfit || Zones().empty(); }
    bool IsBare() const { return bare || kind == WearableKind::Remove; }
    bool IsOwnedFromStart() const { return starter || IsBare(); }
    std::string IconKey() const;
    std::string ItemPath() const { return "Items/wearables/" + name; }
    std::string DressPath() const { return "DressFramework/dresses/" + name; }

    int id = 0;
    std::string name;
    WearableKind kind = WearableKind::Top;
    std::string en;
    std::string es;
    bool starter = false;
    /// Stands for "nothing chosen" in a zone that cannot be empty.
    bool bare = false;
    int coins = 0;
    int shards = 0;
    std::optional<Color> colour;
    bool hidesHair = false;
    std::vector<DollZone> removes;

    DESCRIBED(Wearable);
};

} // namespace trovelle
