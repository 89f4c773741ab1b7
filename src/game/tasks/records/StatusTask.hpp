#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// How far a neighbour's task has come. Saves hold these numbers.
NAMED_ENUM(StatusTask, Received, Accepted, Completed, Rejected, Pending);

} // namespace trovelle
