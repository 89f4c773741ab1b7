#pragma once

#include "game/Common.hpp"

namespace engine {
class Sortable;
} // namespace engine

namespace trovelle {

/// Puts the walls of the room on its node on their drawing layers: the back ones behind all furniture, and
/// the front ones, which only a closed room has, among the town's scenery and characters.
class SortingRoom : public Component {
private:
    void Awake() override;

    Ref<engine::Sortable> backWallsSorting;
    Ref<engine::Sortable> frontWallsSorting;

    DESCRIBED(SortingRoom);
};

} // namespace trovelle
