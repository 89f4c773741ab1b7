#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/phone/PhoneScreenButton.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {
namespace {

constexpr int longestWaitMinutes = 6 * 60;
constexpr float timerStepSeconds = 0.5f;

} // namespace

/// The phone's way to Trovelle's gift. It counts down to the next one, and opens it once it is due.
class MirelRewardPhoneScreenButton : public PhoneScreenButton {
public:
    void OnButtonPressed() override {
        // A count, so never below nothing; counted in size_t so that the largest int does not wrap.
        const size_t claimed = static_cast<size_t>(giftClaimedTotalVar.Value()) + 1;
        const auto balance = MirelGameManager::BalanceManager();
        // Away from home there is no gift box to do this.
        balance->CheckLevelMGD();
        const std::vector<int>& waits = balance->MirelGiftData()->minutesRealod;
        giftClaimedTotalVar.Increment();
        nextReloadVar.SetValue(NTimeManager::CurrentTime().AddMinutes(
            claimed < waits.size() ? waits[claimed] : longestWaitMinutes));
        UpdateTimer();
        MirelGameManager::CameraController()->ZoomOut();
        PhoneScreenButton::OnButtonPressed();
    }

private:
    void OnEnable() override {
        if (nextReloadVar.Value() == engine::DateTime()) {
            nextReloadVar.SetValue(NTimeManager::CurrentTime());
        }
        UpdateTimer();
        TimersManager::SetLoopableTimer(timerStepSeconds, {this, &MirelRewardPhoneScreenButton::UpdateTimer});
    }

    void UpdateTimer() {
        const bool due = TimeUtils::TimeHasPassed(nextReloadVar.Value());
        timerText->SetActive(!due);
        for (const auto part : claimState) {
            part->SetActive(due);
        }
        GetComponent<engine::Button>()->SetInteractable(due);
        timerText->SetText(LocalizedTimers::GetRemainingTimeForSpan(
            TimeUtils::TimeUntil(nextReloadVar.Value().AddSeconds(0.1))));
    }

    PersistentVariable<engine::DateTime> nextReloadVar;
    PersistentVariable<int> giftClaimedTotalVar;
    Ref<engine::Text> timerText;
    /// What shows in place of the countdown while the gift is due.
    std::vector<Ref<Node>> claimState;

    DESCRIBED(MirelRewardPhoneScreenButton);
};

DESCRIBE(MirelRewardPhoneScreenButton, PhoneScreenButton) {
    type.Field("nextReloadVar", &MirelRewardPhoneScreenButton::nextReloadVar).Required();
    type.Field("giftClaimedTotalVar", &MirelRewardPhoneScreenButton::giftClaimedTotalVar).Required();
    type.Field("timerText", &MirelRewardPhoneScreenButton::timerText).Required();
    type.Field("claimState", &MirelRewardPhoneScreenButton::claimState);
}

} // namespace trovelle
