#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The kind of surface that a material covers.
NAMED_ENUM(FloorWallType, Floor, Wall, Shelves);

/// The room to which a decoration belongs.
NAMED_ENUM(RooomFilter, None, Kitchen, Bathroom, Dorm, LivingRoom, Entertainment, Outdors, Build, Sets);

/// What kind of thing a decoration is, as flags.
NAMED_ENUM(DecorationTypeFilter, None = 0, Chair = 1 << 0, Tables = 1 << 1, Oven = 1 << 2,
           Refrigerator = 1 << 3, China = 1 << 4, Sink = 1 << 5, Shower = 1 << 6, Toilet = 1 << 7,
           Beds = 1 << 8, Wardrobe = 1 << 9, Carpet = 1 << 10, ShelvesOrganizers = 1 << 11, Sofa = 1 << 12,
           Plants = 1 << 13, Lamps = 1 << 14, Frames = 1 << 15, ScreenDivider = 1 << 16, Floor = 1 << 17,
           Doors = 1 << 18, LivingDeco = 1 << 19, Tv = 1 << 20, Console = 1 << 21, Toys = 1 << 22,
           Cars = 1 << 23, OutdorsDecos = 1 << 24, Hobbies = 1 << 25, Trees = 1 << 26, Wallpaper = 1 << 27,
           FloorCovering = 1 << 28, ShelvesCovering = 1 << 29, Misc = 1 << 30);

} // namespace trovelle
