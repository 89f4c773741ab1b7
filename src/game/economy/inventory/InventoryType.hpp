#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The inventories. Each is an asset, "Inventory/<name>", whose id is the member's value.
NAMED_ENUM(InventoryType, None = 0, Inventory_Currency = 2, KeyItems = 3, AcademySpace = 10,
           Inventory_Academies = 11, DecoPacks = 12, InventoryKeyCompacts = 15, Inventory_Set = 99,
           DecorationSet_NewHome = 101, DecorationSet_FirstHome, DecorationSet_OrleneHome,
           DecorationSet_VarraHome, DecorationSet_MirelDepot, DecorationSet_QuenbyHome,
           DecorationSet_BrennBakery, DecorationSet_IdreneHome, DecorationSet_YsoldeHouse,
           DecorationSet_RowanHome, DecorationSet_TamselLibrary, DecorationSet_MirelFurniture,
           DecorationSet_FlowerHouse, DecorationSet_LotusFairyHome, DecorationSet_TeacupFurniture,
           DecorationSet_ZiziveFurniture, DecorationSet_BasicRoundBoxFurniture,
           DecorationSet_MidCenturyModern, DecorationSet_FashionHaul, DecorationSet_Treehouse,
           DecorationSet_Mermaid, DecorationSet_Mirel_Keepsakes = 197, DecorationSet_TownFurniture,
           DecorationSet_Extra, DressSet_Remove = 10001, DressSet_Jacket, DressSet_Overshirt, DressSet_Shirt,
           DressSet_Glove, DressSet_Bracelet, DressSet_Neck, DressSet_Hair, DressSet_Hat, DressSet_Earring,
           DressSet_MaskTop, DressSet_MaskLow, DressSet_Makeup, DressSet_Mark, DressSet_Skirt, DressSet_Pants,
           DressSet_Sock, DressSet_Shoe, DressSet_Bag, DressSet_Tail, DressSet_Beard, DressSet_Set,
           DressSet_SkinColor, DressSet_HairColor, DressSet_BeardColor, DressSet_Unnamed2 = 20001,
           DressSet_BrassmittSet);

} // namespace trovelle
