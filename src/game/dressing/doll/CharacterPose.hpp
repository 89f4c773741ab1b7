#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// Which legs a body shows. The names of the nodes that belong to a pose start with the pose's name.
NAMED_ENUM(CharacterPose, None = 0, Sit = 232, Stand = 432);

} // namespace trovelle
