/*
 * Lists the three regions to which a scene can belong.
 */
#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

NAMED_ENUM(RegionType, Zone_001_Mirel, Zone_002_Orlene, Zone_003_Varra);

} // namespace trovelle
