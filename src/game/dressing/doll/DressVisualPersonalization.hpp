#pragma once

#include <string>
#include <vector>

#include "engine/base/Described.hpp"

namespace trovelle {

/// A saved look: the ids of the worn dresses, in the order in which they were put on.
struct DressVisualPersonalization {
    std::vector<int> DressDatas_ID;

    std::string ToString() const;

    DESCRIBED(DressVisualPersonalization);
};

} // namespace trovelle
