#pragma once

#include "game/Common.hpp"

namespace trovelle {

class OutAppMessage;

/// Decides when to ask the player to rate the game, and asks.
class RateMeManager : public Component {
public:
    struct Settings {
        int ShowFirstPromptAfterHours = 2;
        /// After "remind me later".
        int SuccessivePromptAfterHours = 6;
        int SuccessivePromptAfterLaunches = 5;

        DESCRIBED(Settings);
    };

    /// The manager then never asks by itself.
    bool HasCustomProjectBehaviour() const { return hasCustomProjectBehaviour; }
    /// A yes counts as a prompt, and starts the wait for the next one.
    bool CanAskForReview();

    /// If the schedule allows it.
    void AskForReview();
    /// Unless the player has declined for good.
    void AskForNextReview();
    void AskForReviewNow() { ShowDialog(); }

private:
    void Awake() override;
    void Start() override { AskWhenCalm(); }
    void OnApplicationPause(bool paused) override;

    void AskWhenCalm();
    Task<> AskingWhenCalm();
    bool IsDue() const;
    void ShowDialog();
    void OnRemindMeLaterButtonPress();
    void OnRateItButtonPress();
    void RateWithWarning();
    void DontShowAgainButtonPress();

    Settings settings;
    bool hasCustomProjectBehaviour = false;
    std::string rateMePopupName = "RateUsPopup";
    /// Both are needed for a minor to be warned before the store opens.
    Ref<OutAppMessage> warningTemplate;
    std::string warningMessageKey;

    engine::Routine asking;

    DESCRIBED(RateMeManager);
};

} // namespace trovelle
