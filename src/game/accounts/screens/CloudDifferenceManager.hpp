#pragma once

#include "game/Common.hpp"

namespace trovelle {

class ItemDifferenceView;
struct CloudData;

/// Shows this device's save beside the cloud's, and lets the player keep one.
class CloudDifferenceManager : public Component {
public:
    /// The player has kept this device's save. Keeping the other restarts the game.
    static inline Global<Event<>> OnUpdateSave;

    void ShowConflictsResolver(const CloudData& cloudData);
    void KeepCloudSave();
    void KeepLocalSave();

private:
    Ref<ItemDifferenceView> row;
    Ref<Node> localDifferenceParent;
    Ref<Node> cloudDifferenceParent;

    DESCRIBED(CloudDifferenceManager);
};

} // namespace trovelle
