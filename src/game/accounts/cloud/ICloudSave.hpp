#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A sign-in provider that keeps the player's cloud save.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    virtual void UploadData(const std::string& raw, Callback<> onSuccess, Callback<> onFailure) = 0;
    /// Hands the record to `CloudManager::SetCurrentUser` first. One that holds no save then counts as a
    /// failure.
    virtual void DownloadData(Callback<> onSuccess, Callback<> onFailure) = 0;
    virtual void DeleteData(Callback<> onSuccess, Callback<> onFailure) = 0;
};

} // namespace trovelle
