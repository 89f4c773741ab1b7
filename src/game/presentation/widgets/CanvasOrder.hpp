#pragma once

#include "engine/ui/Canvas.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Lifts a piece of interface above the tutorial's overlay, where it can be seen and touched.
inline void LiftOverUI(Node& node, int order) {
    const auto canvas = node.GetOrAddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSorting("OverUI", order);
}

inline void ReturnToNormalOrder(Node& node) {
    if (const auto canvas = node.GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(false);
    }
}

} // namespace trovelle
