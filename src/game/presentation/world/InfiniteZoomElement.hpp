#pragma once

#include "game/Common.hpp"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace trovelle {

/// Grows and fades a sprite, over and over.
class InfiniteZoomElement : public Component {
private:
    void Start() override;
    void Update() override;

    float cycleDuration = 5;
    float startScale = 0.5f;
    float endScale = 3;
    float timeOffset = 0;
    /// Its node's own unless another is given.
    Ref<engine::SpriteRenderer> spriteRenderer;
    bool fadeOut = true;
    float timer = 0;

    DESCRIBED(InfiniteZoomElement);
};

} // namespace trovelle
