/*
 * Describes the touch-taking base class, which adds no fields of its own.
 */
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(BaseCharacterInteraction, NInteractionControllerBase) {}

} // namespace trovelle
