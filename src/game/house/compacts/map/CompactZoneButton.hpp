#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

class CompactData;
class MapUIPopUp;

/// A compact on the map. A tap unlocks it if it is ready, and otherwise shows its card.
class CompactZoneButton : public Component {
public:
    void Init(Ref<MapUIPopUp> screen);
    /// Marks it if the player is in its zone.
    void SetCurrentZone(int zone);
    void OnPointerClick();

private:
    Task<> OpenCard();
    void OpenUnlockPopup();

    std::string compactZoneID;
    Ref<Node> locked;
    Ref<Node> unlocked;
    Ref<Node> readyUnlocked;
    Ref<Node> compactClose;
    Ref<Node> compactOpen;
    Ref<Node> notifyIcon;
    Ref<engine::Text> textLevel;
    /// The compact's picture in each of the looks.
    std::vector<Ref<engine::Image>> houses;
    Ref<engine::Image> characterIcon;

    bool isOpening = false;
    int currentZoneID = 0;
    Ref<CompactData> compactData;
    Ref<MapUIPopUp> mapPopup;

    DESCRIBED(CompactZoneButton);
};

} // namespace trovelle
