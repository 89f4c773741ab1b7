/*
 * Fills the unlock popup with one compact's name, unlocking text and two pictures, and leaves the
 * unlocking itself to whoever opened it.
 */
#include "game/house/compacts/map/UnlockCompactBFD_Map.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/compacts/CompactData.hpp"

namespace trovelle {

DESCRIBE(UnlockCompactBFD_Map, ModalWithExternalClose) {
    type.Field("textDescription", &UnlockCompactBFD_Map::textDescription).Required();
    type.Field("compactIcon", &UnlockCompactBFD_Map::compactIcon).Required();
    type.Field("charecterIcon", &UnlockCompactBFD_Map::charecterIcon).Required();
}

// The compact is read during this call and no reference is kept, so a later change to it needs
// another call.
void UnlockCompactBFD_Map::SetCompactData(const CompactData& compact) {
    title->SetText(compact.CompactName());
    textDescription->SetText(compact.CompactUnlockDescription());
    compactIcon->SetPicture(compact.CompactClosedIcon());
    charecterIcon->SetPicture(compact.CharacterIcon());
}

} // namespace trovelle
