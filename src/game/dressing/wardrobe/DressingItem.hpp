#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

class DressCharacter;
class DressData;
class DressDisplay;

/// One cell of a wardrobe: a tap puts its dress on a character.
class DressingItem : public Component {
public:
    /// Raised with the dress's target mask when any cell has put its dress on.
    static inline Global<Event<int>> onUpdateItem;

    /// With `canRemove` it shows the sign for taking off instead of the dress.
    void SetDressing(Ref<DressData> data, Ref<DressCharacter> character, bool canRemove);
    void SetSFX(std::string sound) { SFX_Push = std::move(sound); }
    void ApplyDress();
    void UpdateIsSelected(int mask = 0);

    /// Whether it is in use.
    bool IsActive() const { return isActive; }
    void ActivateDisplay();
    void DesactiveDisplay();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<DressDisplay> dressDisplay;
    Ref<engine::Image> imgBG;
    Ref<engine::Picture> BG_Selected;
    Ref<engine::Picture> BG_UnSelected;
    Ref<Node> ContSelected;
    Ref<Node> ContUnSelected;
    Ref<Node> removeIcon;
    std::string SFX_Push;

    Ref<DressCharacter> myCharacter;
    Ref<DressData> myData;
    bool isActive = false;

    DESCRIBED(DressingItem);
};

} // namespace trovelle
