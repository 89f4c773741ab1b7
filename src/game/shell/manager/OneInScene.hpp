#pragma once

#include "engine/scene/Scenes.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The one T of the loaded scenes, searched for on first use and whenever it has gone. Empty if there is
/// none.
template <class T>
Ref<T> OneInScene() {
    static Global<Ref<T>> known;
    if (!*known) {
        *known = engine::FindInScene<T>(engine::Inactive::Include);
    }
    return *known;
}

} // namespace trovelle
