#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The title character and the named neighbours.
NAMED_ENUM(CharacterIds, Trovelle, VarraQuell, OrleneTarn, QuenbyVey, RowanOakes, YsoldeOakes, BrennTarnby,
           IdreneFrenn, TamselWick);

/// Maps between a character and the id of its neighbour record. Ids are compared in any case.
namespace CharacterIdsExtensions {

/// Empty for a number that is no character.
std::string GetID(CharacterIds character);
std::optional<CharacterIds> TryGetCharacter(std::string_view guid);
// These throw for an id that no character has.
CharacterIds FromID(std::string_view guid);
std::string GetFullName(std::string_view guid);
std::string GetFirstName(std::string_view guid);

} // namespace CharacterIdsExtensions
} // namespace trovelle
