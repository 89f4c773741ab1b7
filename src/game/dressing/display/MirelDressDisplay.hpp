#pragma once

#include "game/dressing/display/DressDisplay.hpp"

namespace trovelle {

/// The game's dress display: whole outfits go to a display of their own, and a dress may move and scale it.
class MirelDressDisplay : public DressDisplay {
public:
    void ApplyDressing(Ref<DressData> dress) override;
    /// Draws without any offset. Renderers that were once confined to sprite masks stay so.
    void ApplyDressWithMask(Ref<DressData> dress, bool visibleInsideMask);
    /// Captures the display as it is now into a dress.
    void SetRule(DressData& dress);

    Ref<DressData> DisplayTest() const { return testDress; }
    void ApplyTestingData() { ApplyDressing(testDress); }
    void ApplyTestingDataByDress(Ref<DressData> dress);

private:
    void Awake() override;
    void RememberPlace();
    /// False for an outfit when there is no display for outfits.
    bool Draw(Ref<DressData> dress);

    Ref<DressDisplay> SetDisplay;
    std::vector<Ref<engine::SpriteRenderer>> manequiSprites;
    Vec3 initialPosition{0};
    Vec3 initialScale{1};
    bool init = false;

    DESCRIBED(MirelDressDisplay);
};

} // namespace trovelle
