/*
 * Describes a character asset, whose name text has to be filled in.
 */
#include "game/dialogue/ZeltCharacter.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(ZeltCharacter, DataAsset) {
    type.Field("nameText", &ZeltCharacter::nameText).Required();
}

} // namespace trovelle
