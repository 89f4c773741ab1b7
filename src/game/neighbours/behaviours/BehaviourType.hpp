#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// Why a neighbour does something, and so how a task was given. Saves hold these numbers.
NAMED_ENUM(BehaviourType, Story, Random, Task);

} // namespace trovelle
