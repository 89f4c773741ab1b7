#pragma once

#include "engine/render/SpriteSorting.hpp"
#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Picture;
class Text;
} // namespace engine

namespace trovelle {

/// A label that counts up where a reward pops out in the world. It is the timed effect "GiveCurrencyBFD".
class GiveCurrencyBFD : public Component {
public:
    void SetCurrencyReward(int reward, CurrencyType currencyType, bool frontUI = false, float speed = 1);
    /// Counts friendship points towards those required; with none required, only the heart shows.
    void SetLoveReward(int reward, int required);

private:
    void Begin(Ref<engine::Picture> picture, Color outline, float speed);
    int CountAt(int target, float seconds) const;
    Task<> Count(int target, float speed);
    Task<> CountProgress(int target, int required);

    Ref<engine::Text> textCurrency;
    Ref<engine::SpriteRenderer> IconCurrency;
    Ref<engine::SortingGroup> canvas;
    Ref<engine::Picture> LoveSpr;
    Color loveColor;
    float duration = 0.6f;
    std::string SFX_count;

    DESCRIBED(GiveCurrencyBFD);
};

} // namespace trovelle
