#pragma once

#include "game/Common.hpp"

namespace engine {
class PolygonCollider;
} // namespace engine

namespace trovelle {

/// A part of the world that the camera can be kept within, such as one room, and how near and far it may go.
struct CameraLimit {
    Ref<engine::PolygonCollider> confinder;
    float minZoom = 0;
    float maxZoom = 0;
    Ref<Node> center;

    DESCRIBED(CameraLimit);
};

} // namespace trovelle
