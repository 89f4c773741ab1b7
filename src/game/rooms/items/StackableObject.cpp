/*
 * Describes the component with no fields, so its surface is not among the described data.
 */
#include "game/rooms/items/StackableObject.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(StackableObject, Component) {}

} // namespace trovelle
