#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Switches a part that a template may leave out.
inline void ShowIfPresent(Ref<Node> node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace trovelle
