#pragma once

#include "engine/render/Sortable.hpp"

namespace engine {

/// While enabled, makes all that is on and below its node sort as one thing. Groups nest.
class SortingGroup : public Sortable {
    DESCRIBED(SortingGroup);
};

} // namespace engine
