/*
 * Describes the two root component types and their bases.
 */
#include "game/narrative/scenes/NSceneRootObject.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(NSceneRootObject, Component) {}
DESCRIBE(NGenericSceneRootObject, NSceneRootObject) {}

} // namespace trovelle
