/*
 * Describes the fields that the game adds to the engine's character, for the name that a say
 * dialog shows and for the actor's outfits.
 */
#include "game/dialogue/cast/ZeltCharacter.hpp"

#include "engine/Describe.hpp"
#include "game/dialogue/cast/ActorDressData.hpp"

namespace trovelle {

DESCRIBE(ZeltCharacter, engine::Character) {
    type.Field("isSaveManagerValue", &ZeltCharacter::isSaveManagerValue);
    type.Field("characterNameText", &ZeltCharacter::characterNameText);
    type.Field("dressData", &ZeltCharacter::dressData);
    type.Field("dressDataCollection", &ZeltCharacter::dressDataCollection);
}

} // namespace trovelle
