#pragma once

#include "engine/render/SpriteSorting.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Every frame, sorts its sprite, or else its group, by height: the lower is in front.
class SpriteOrder : public Component {
public:
    void Init();
    void UpdateSorting();

private:
    void Awake() override { Init(); }
    void Update() override { UpdateSorting(); }

    Ref<engine::SpriteRenderer> sprite;
    Ref<engine::SortingGroup> sortingGroup;
    float offset = 0;

    DESCRIBED(SpriteOrder);
};

} // namespace trovelle
