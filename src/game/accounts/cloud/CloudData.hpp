#pragma once

#include "game/accounts/cloud/IDataCloud.hpp"
#include "game/accounts/cloud/LocalData.hpp"

namespace trovelle {

/// The main part of the cloud save: the whole save, and what is needed to compare it with another.
struct CloudData : IDataCloud {
    /// The copies agree, or the player must choose.
    enum class Comparison { Local = 1, User = 3 };

    /// The account that this device's save was last uploaded to.
    static std::string SavedCloudID();
    /// Erases the local progress.
    static void ResetData();

    std::string Key() const override { return "CloudData"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& json) override;

    /// Packs the save as it is now, and marks it as that upload.
    void UploadLocalDataToCloud(const std::string& uid);
    /// The dates only tell whether both are one upload: the newer never wins by itself.
    Comparison CompareSaves() const;

    std::string saveManagerData;
    /// In ticks of the game clock.
    std::string date;
    std::string saveGUID;
    std::string cloudID;
    std::vector<CloudItemsData> cloudDatas;

    DESCRIBED(CloudData);
};

/// The part of the cloud save that holds the avatar.
struct CloudAvatarData : IDataCloud {
    std::string Key() const override { return "CloudAvatarData"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& json) override;

    void GetAvatar() { avatarDatas = LocalData::Instance()->Avatar(); }
    void ClearData() { avatarDatas.clear(); }

    std::vector<CloudAvatarItemData> avatarDatas;

    DESCRIBED(CloudAvatarData);
};

} // namespace trovelle
