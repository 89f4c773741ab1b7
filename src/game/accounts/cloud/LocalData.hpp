#pragma once

#include "game/core/generic/Singleton.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {

/// One line of a save's summary.
struct CloudItemsData {
    std::string itemGUID;
    std::string value;
    /// A picture's key. That of a downloaded item is never used.
    std::string icon;
    std::string verbalisID;

    DESCRIBED(CloudItemsData);
};

/// One saved value of the avatar.
struct CloudAvatarItemData {
    std::string itemGUID;
    std::string value;

    DESCRIBED(CloudAvatarItemData);
};

/// The saved values by which the player tells two saves apart, and those that make up the avatar.
class LocalData : public Singleton<LocalData> {
public:
    struct SummaryItem {
        VariableKey variable;
        std::string icon;
        std::string verbalisID;

        DESCRIBED(SummaryItem);
    };

    /// Both read the save as it is now.
    std::vector<CloudItemsData> Summary() const;
    std::vector<CloudAvatarItemData> Avatar() const;

private:
    std::vector<SummaryItem> localDatas;
    std::vector<VariableKey> avatarDatas;

    DESCRIBED(LocalData);
};

} // namespace trovelle
