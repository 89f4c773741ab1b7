#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The kind of place in which a room or an activity spot lies.
NAMED_ENUM(ActivityZoneType, None, Beach, Park, TrainStation, Kiosk, Heliport, VolleyPark, CoffePark,
           SoccerPark, PlayGroundPark, BasketPark, ChessPark, FountainGarden, SkatePark, PicnicPark, House);

} // namespace trovelle
