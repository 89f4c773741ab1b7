#pragma once

#include "game/presentation/navigation/ModalWithExternalClose.hpp"

namespace engine {
class Image;
}

namespace trovelle {

class CompactData;

/// Announces a compact that the player is about to unlock.
class UnlockCompactBFD_Map : public ModalWithExternalClose {
public:
    void SetCompactData(const CompactData& compact);

private:
    Ref<engine::Text> textDescription;
    Ref<engine::Image> compactIcon;
    Ref<engine::Image> charecterIcon;

    DESCRIBED(UnlockCompactBFD_Map);
};

} // namespace trovelle
