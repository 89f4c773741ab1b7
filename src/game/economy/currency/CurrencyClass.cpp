/*
 * Binds a currency's asset to its type, saved amount, icon, colours and sound, and plays that
 * sound once per call. The delay and the limit for repeated sounds are only stored here;
 * PlaySFXCollect applies neither.
 */
#include "game/economy/currency/CurrencyClass.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

DESCRIBE(CurrencyClass, DataAsset) {
    type.Field("currencyType", &CurrencyClass::currencyType).Required();
    type.Field("currencyVar", &CurrencyClass::currencyVar).Required();
    type.Field("icon", &CurrencyClass::icon).Required();
    type.Field("colors", &CurrencyClass::colors);
    type.Field("sfx", &CurrencyClass::sfx).Names(engine::AssetKind::Sound);
    type.Field("sfx_delay", &CurrencyClass::sfx_delay);
    type.Field("sfx_max", &CurrencyClass::sfx_max);
}

void CurrencyClass::PlaySFXCollect() const {
    // A currency without a sound stays silent and leaves a warning in the log.
    if (sfx.empty()) {
        Log::Warning("ERROR: SFX NOT ASSIGNED TO CURRENCY");
        return;
    }
    PlaySound(sfx);
}

} // namespace trovelle
