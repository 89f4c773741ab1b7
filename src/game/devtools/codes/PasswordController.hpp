#pragma once

#include <map>

#include "game/devtools/codes/HttpPasswordRequest.hpp"

namespace trovelle {

/// What a local code does. Which code does what is a setting of the field.
NAMED_ENUM(LocalCheat, Nothing, Pointers, OnlyPointers, Video, Coins, Shards, Experience, FillLevel,
           ResetVisits, ReloadNeighbours, ResetTask, AvailableFurniture, AllFurniture, AllClothes, CCPA,
           GDPR);

/// A code field that also knows codes of its own.
class PasswordsControllerBase : public HttpPasswordRequest {
public:
    bool IsCheat(const std::string& code) const { return cheats.contains(code); }

protected:
    virtual void OnRewardSuccess(const RewardResponse& reward, const std::string& code) = 0;
    virtual void OnRewardFail() = 0;

    std::map<std::string, LocalCheat> cheats;

private:
    DESCRIBED(PasswordsControllerBase);
};

/// Routes a typed code, guards against double presses, and grants a promotional code once an install.
class PasswordController : public PasswordsControllerBase {
public:
    static bool IsValidEmail(const std::string& text);

    void SendReward();

protected:
    virtual void CheckLocalCheats(LocalCheat cheat);
    virtual void GiveGems(const RewardResponseData& /*bundle*/) {}
    virtual void GiveCoins(const RewardResponseData& /*bundle*/) {}

private:
    void Awake() override;
    void OnAccept() override { SendReward(); }
    void OnRewardSuccess(const RewardResponse& reward, const std::string& code) override;
    void OnRewardFail() override;
    void CheckExistingRewardBundlesAndDo(const RewardResponse& reward);

    // On the monotonic clock.
    std::optional<double> lastPress;
    std::optional<double> processingSince;

    DESCRIBED(PasswordController);
};

} // namespace trovelle
