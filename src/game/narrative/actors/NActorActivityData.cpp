/*
 * Describes the actor activity as an NActivityData without further fields.
 */
#include "game/narrative/actors/NActorActivityData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(NActorActivityData, NActivityData) {}

} // namespace trovelle
