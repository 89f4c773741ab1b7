/*
 * Registers the common base of the tool managers with the engine.
 */
#include "game/shell/manager/ZeltToolManager.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(ZeltToolManager, Component) {}

} // namespace trovelle
