#pragma once

#include "game/Common.hpp"

namespace trovelle {

struct ActivitiesBehaviour;
class NeighborData;

/// One condition for a neighbour to take up a behaviour. Content names its kinds, which are in Decisions.cpp.
class BaseDecision {
public:
    virtual ~BaseDecision() = default;
    virtual bool Decide(const NeighborData& neighbor, const ActivitiesBehaviour& behaviour) const = 0;

    DESCRIBED(BaseDecision);
};

} // namespace trovelle
