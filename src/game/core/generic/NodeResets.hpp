#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Puts a node on its parent's origin, unturned and at scale one.
inline void LocalReset(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(Vec3(0));
    node.SetLocalScale(Vec3(1));
}

/// The same on the world's origin.
inline void GlobalReset(Node& node) {
    node.SetPosition(Vec3(0));
    node.SetRotation(Vec3(0));
    node.SetLocalScale(Vec3(1));
}

} // namespace trovelle
