#pragma once

#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

/// One currency: where its amount is saved, and how it looks and sounds.
class CurrencyClass : public DataAsset {
public:
    CurrencyType Type() const { return currencyType; }
    VariableBase& currencyVarBase() const { return *currencyVar.Body(); }
    int Amount() const { return currencyVar.Value(); }
    void SetAmount(int amount) { currencyVar.SetValue(amount); }

    Ref<engine::Picture> Icon() const { return icon; }
    /// The top and the bottom of a price's digits.
    const std::vector<Color>& Colors() const { return colors; }

    void PlaySFXCollect() const;
    /// The seconds between the sounds of one grant, and the most that it makes.
    float SFX_delay() const { return sfx_delay; }
    int SFX_max() const { return sfx_max; }

private:
    CurrencyType currencyType = CurrencyType::SoftCurrency01;
    PersistentVariable<int> currencyVar;
    Ref<engine::Picture> icon;
    std::vector<Color> colors;
    std::string sfx;
    float sfx_delay = 0.07f;
    int sfx_max = 6;

    DESCRIBED(CurrencyClass);
};

} // namespace trovelle
