#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The state of a cell, which is simply the tile that it holds.
NAMED_ENUM(RoomTileType, Empty, Available, Furniture, Carpet, Combined, HighlightGood, HighlightBad,
           HighlightStackableGood, HighlightStackableBad);

} // namespace trovelle
