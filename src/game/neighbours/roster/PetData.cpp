/*
 * Describes a pet's data fields and looks up its shown name by key at each call.
 */
#include "game/neighbours/roster/PetData.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(PetData, DataAsset) {
    type.Field("id", &PetData::id).Required();
    type.Field("petName", &PetData::petName).Required().Names(engine::AssetKind::Text);
    type.Field("petIcon", &PetData::petIcon).Required();
    // May be left out, and the pet then keeps {1, 1, 1, 1}.
    type.Field("color", &PetData::color);
}

std::string PetData::PetName() const {
    return Localization::Get(petName);
}

} // namespace trovelle
