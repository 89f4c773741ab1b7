#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The kinds of haptic feedback, and the player's setting that switches them all off.
class VibrationsManager : public Component {
public:
    static constexpr std::string_view VibrationPrefKey = "VibrationRegistered";

    static bool IsVibrationEnabled();
    static void SetIsVibrationEnabled(bool enabled);
    /// What the settings' switch shows, and saves as the player flips it; off until then.
    static bool IsSwitchedOn();
    static void SaveSwitch(bool on);

    /// Puts the switch's setting into force.
    void Vibrate();
    void EnableVibration();
    void DisableVibration();

    void SelectionFeedback();
    void SuccessFeedback();
    void WarningFeedback();
    void FailureFeedback();
    void LightFeedback();
    void MediumFeedback();
    void HeavyFeedback();
    void RigidFeedback();
    void SoftFeedback();
    void PlayAHAPGameOver();
    void PlaySimulatedHaptic();

private:
    void Start() override { Vibrate(); }

    /// What PlayAHAPGameOver shakes, if anything.
    Ref<Node> shaker;

    DESCRIBED(VibrationsManager);
};

} // namespace trovelle
