/*
 * Describes a speaker's asset: the name must be given, while its colour and the window may be left
 * out.
 */
#include "engine/flowchart/dialog/Character.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(Character, DataAsset) {
    type.Field("nameText", &Character::nameText).Required();
    type.Field("nameColor", &Character::nameColor);
    type.Field("sayDialog", &Character::sayDialog);
}

} // namespace engine
