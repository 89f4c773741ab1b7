#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class InventoryItemData;

/// A screen that owes the player a reward. It pays exactly once, whether it is accepted, closed, swept off
/// the stack or still open when the player leaves the game.
class RewardPopup : public ModalWithClosePopup {
public:
    struct Reward {
        /// Icons fly to the counters from that point of the world.
        void Pay(Vec2 from) const;

        int coins = 0;
        int gems = 0;
        int xp = 0;
        Ref<InventoryItemData> item = {};
    };

    Ref<engine::Button> AcceptButton() const { return acceptButton; }

    void OnAcceptButton() override;
    void OnCloseButton() override { OnAcceptButton(); }
    /// Presses the accept button, since callers hang their next step on it.
    void OnBackKey() override;
    void PlaySFX() const;

protected:
    void Awake() override;
    /// Runs between the closing and the payment.
    virtual void OnAccepted() {}

    Reward owed;

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Pay(const Reward& reward) const;

    std::string SFXReward;

    DESCRIBED(RewardPopup);
};

} // namespace trovelle
