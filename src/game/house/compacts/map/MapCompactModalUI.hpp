#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class CompactData;
class MapUIPopUp;
class NeighborTaskBase;
struct NeighborTrackeableTask;

/// The map's card about one compact: how its owner's task stands, or what it takes to unlock it.
class MapCompactModalUI : public Component {
public:
    void OpenModalInfo(Ref<CompactData> compact, Ref<MapUIPopUp> screen, Callback<> onClose);
    void GoToCompact();
    void CloseModal();

private:
    void ShowLockedInfo();
    /// Runs while the card is shown, so that a cooldown counts down.
    Task<> FollowTask();
    void ShowTaskInfo();
    static std::string TaskLine(const NeighborTrackeableTask& task, const NeighborTaskBase& kind);
    void ShowTask(const std::string& line, Ref<engine::Picture> icon);
    void ShowWaiting(const std::string& timeLine);

    Ref<engine::Text> title;
    Ref<engine::Text> compactDescriptions;
    Ref<engine::Image> compactIcon;
    Ref<engine::Image> characterIcon;
    Ref<Node> unlocked;
    Ref<Node> taskAvailable;
    Ref<Node> taskDisable;
    Ref<engine::Text> textTaskInfo;
    Ref<engine::Text> textTaskTime;
    Ref<engine::Image> taskIcon;
    Ref<engine::Picture> newTaskIcon;
    Ref<Node> locked;
    Ref<engine::Text> textLevelRequired;
    Ref<engine::Text> textCoins;
    Ref<engine::Text> textShards;

    Ref<CompactData> currentCompact;
    Ref<MapUIPopUp> mapPopup;
    Callback<> onCloseModal;

    DESCRIBED(MapCompactModalUI);
};

} // namespace trovelle
