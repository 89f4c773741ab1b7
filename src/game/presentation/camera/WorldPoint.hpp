#pragma once

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The point of the world at which a node is seen, also when it is on a screen's canvas.
inline Vec2 WorldPointOf(const Node& node) {
    return engine::Camera::Main()->ScreenToWorld(engine::Canvas::WorldToScreen(node, node.Position()));
}

/// The other way round: the position that something on a node's canvas needs to be seen at a world point.
inline Vec2 CanvasPointOf(const Node& node, Vec2 worldPoint) {
    return engine::Canvas::ScreenToWorld(node, engine::Camera::Main()->WorldToScreen(worldPoint));
}

} // namespace trovelle
