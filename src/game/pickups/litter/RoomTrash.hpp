#pragma once

#include "engine/animation/Tween.hpp"
#include "game/pickups/litter/Litter.hpp"

namespace engine {
class Image;
}

namespace trovelle {

class RoomTrashController;

/// A piece of the dust that gathers on a room's floor. A ring shows how far the taps have got.
class RoomTrash : public Litter {
public:
    void Place(const CellBox& cell, Ref<RoomTrashController> spawner);

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void Awake() override;
    void ShowProgress();

    /// Its parent is shown and hidden.
    Ref<engine::Image> spriteFill;
    float fillDuration = 0.2f;

    Ref<RoomTrashController> controller;
    engine::Tween waitingDisable;
    engine::Tween fillingAnim;

    DESCRIBED(RoomTrash);
};

} // namespace trovelle
