/*
 * Keeps the schedule for asking for a rating in preferences, so it survives restarts, and runs the
 * prompt and its buttons. Awake counts the launch; Start and each return from a pause then reach
 * AskWhenCalm, whose routine ends in AskForReview. IsDue weighs a refusal, the hours waited and
 * the launches, and CanAskForReview turns a yes into a fresh wait. The button handlers write
 * preferences that later checks read.
 */
#include "game/marketing/rating/RateMeManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/AppInfo.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/rating/RateMeUI.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/marketing/support/OutAppMessage.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/CalmMoment.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view waitHoursKey = "RateManager_ShowPrompAfter";
constexpr std::string_view lastShownKey = "RateManager_PromptLastShown";
constexpr std::string_view neverPromptedKey = "RateManager_IsFirstTimeLaunch";
constexpr std::string_view launchesKey = "RateManager_AppUsageCount";
constexpr std::string_view dontShowKey = "RateManager_DontShow";
constexpr std::string_view versionRatedKey = "RateManager_VersionLastRated";
constexpr std::string_view versionDeclinedKey = "RateManager_VersionDeclined";
constexpr double firstWaitSeconds = 4;

// "1.4.2" gives "1.4". With fewer than two dots the whole string is kept: for "7" the first search
// fails, npos + 1 wraps to 0, and the second search fails too.
std::string MajorAndMinor(const std::string& version) {
    return version.substr(0, version.find('.', version.find('.') + 1));
}

// A refusal holds for one major and minor version: made in 1.4.2, it still holds in 1.4.9 and is
// wiped in 1.5.0. Without a stored version the current one is the default, so nothing is wiped.
bool HasDeclined() {
    const std::string declinedIn = Preferences::GetString(versionDeclinedKey, AppInfo::Version());
    if (MajorAndMinor(declinedIn) != MajorAndMinor(AppInfo::Version())) {
        Preferences::SetInt(dontShowKey, 0);
        Preferences::DeleteKey(versionDeclinedKey);
    }
    return Preferences::GetInt(dontShowKey) == 1;
}

std::optional<engine::DateTime> WaitingSince() {
    return ReadSavedPreference<engine::DateTime>(lastShownKey);
}

// Stored in UTC, because IsDue subtracts it from UtcNow.
void StartWaiting() {
    Preferences::SetString(lastShownKey, engine::Clock::UtcNow().ToString("MM/dd/yyyy HH:mm:ss"));
}

void ClosePrompt() {
    Zelt::PopUp()->PopNavigationItem();
}

// Removes this owner's earlier actions first, so that binding the same button again does not make
// one tap run an action twice. An absent button is skipped.
void Bind(Ref<engine::Button> button, const Callback<>& action) {
    if (button) {
        button->onClick.RemoveAll(Ref<engine::Object>::FromHandle(action.Owner()));
        button->onClick.Add(action);
    }
}

} // namespace

DESCRIBE(RateMeUI, ModalWithClosePopup) {
    type.Field("RemindMeLaterButton", &RateMeUI::RemindMeLaterButton).Required();
    type.Field("RateItButton", &RateMeUI::RateItButton).Required();
    type.Field("DontShowAgainButton", &RateMeUI::DontShowAgainButton).Required();
    type.Field("LeaveFeedback", &RateMeUI::LeaveFeedback);
}

DESCRIBE(RateMeManager::Settings) {
    type.Field("ShowFirstPromptAfterHours", &Settings::ShowFirstPromptAfterHours);
    type.Field("SuccessivePromptAfterHours", &Settings::SuccessivePromptAfterHours);
    type.Field("SuccessivePromptAfterLaunches", &Settings::SuccessivePromptAfterLaunches);
}

DESCRIBE(RateMeManager, Component) {
    type.Field("settings", &RateMeManager::settings);
    type.Field("hasCustomProjectBehaviour", &RateMeManager::hasCustomProjectBehaviour);
    type.Field("rateMePopupName", &RateMeManager::rateMePopupName);
    type.Field("warningTemplate", &RateMeManager::warningTemplate);
    type.Field("warningMessageKey", &RateMeManager::warningMessageKey).Names(engine::AssetKind::Text);
}

void RateMeManager::Awake() {
    // Must run before the first IsDue, which writes the wait preference whose absence marks a
    // first launch here. The flag carries that answer over to later launches, until
    // CanAskForReview clears it.
    const bool neverPrompted =
        !Preferences::HasKey(waitHoursKey) || Preferences::GetInt(neverPromptedKey) == 1;
    Preferences::SetInt(neverPromptedKey, neverPrompted ? 1 : 0);
    Preferences::CountUp(launchesKey);
    Preferences::Flush();
}

void RateMeManager::OnApplicationPause(bool paused) {
    if (!paused) {
        AskWhenCalm();
    }
}

void RateMeManager::AskWhenCalm() {
    // IsDue comes before the tutorial check, so the first wait starts counting even while the
    // tutorial is unfinished.
    if (!hasCustomProjectBehaviour && IsDue() && MirelTutorialController::AllBlocksFinished()) {
        // Start and a return from a pause can both get here; stopping the earlier routine leaves
        // one pending prompt.
        asking.Stop();
        asking = StartRoutine(AskingWhenCalm());
    }
}

Task<> RateMeManager::AskingWhenCalm() {
    co_await engine::Seconds(firstWaitSeconds);
    co_await CalmMoment();
    // Checks the schedule again, since another caller may have prompted during the waits above.
    AskForReview();
}

// Not a pure query despite the const: it can wipe an old refusal and start the first wait.
bool RateMeManager::IsDue() const {
    if (HasDeclined()) {
        return false;
    }
    // On the first call this stores the default 2 hours and the present time, so the answer is no
    // until 2 hours have passed.
    if (Preferences::GetInt(waitHoursKey, -1) == -1 || !WaitingSince()) {
        Preferences::SetInt(waitHoursKey, settings.ShowFirstPromptAfterHours);
        StartWaiting();
    }
    const double hours = (engine::Clock::UtcNow() - *WaitingSince()).TotalHours();
    // The first prompt needs only the hours. Later ones also need more than
    // SuccessivePromptAfterLaunches launches since the last: with 5, the sixth launch qualifies.
    return hours >= Preferences::GetInt(waitHoursKey) &&
           (Preferences::GetInt(neverPromptedKey) == 1 ||
            Preferences::GetInt(launchesKey) > settings.SuccessivePromptAfterLaunches);
}

// Ask once and act on the answer: a yes clears the launch count and restarts the wait, so with the
// default settings a second call straight after says no.
bool RateMeManager::CanAskForReview() {
    const bool due = IsDue();
    if (due) {
        Preferences::SetInt(neverPromptedKey, 0);
        Preferences::SetInt(launchesKey, 0);
        StartWaiting();
    }
    Preferences::Flush();
    return due;
}

void RateMeManager::AskForReview() {
    if (CanAskForReview()) {
        ShowDialog();
    }
}

// Skips the hours and launches, and leaves the schedule as it was.
void RateMeManager::AskForNextReview() {
    if (!HasDeclined()) {
        ShowDialog();
    }
}

void RateMeManager::ShowDialog() {
    const auto popup = Zelt::PopUp()->GetPopup<RateMeUI>(rateMePopupName);
    if (!popup) {
        return;
    }
    const Callback<> rate(this, &RateMeManager::RateWithWarning);
    Bind(popup->RemindMeLaterButton, {this, &RateMeManager::OnRemindMeLaterButtonPress});
    Bind(popup->RateItButton, rate);
    Bind(popup->LeaveFeedback, rate);
    Bind(popup->DontShowAgainButton, {this, &RateMeManager::DontShowAgainButtonPress});
    popup->SetOnAccept({this, ClosePrompt});
    popup->SetonClose({this, ClosePrompt});
    Zelt::PopUp()->PushNavigationItem(popup);
}

void RateMeManager::OnRemindMeLaterButtonPress() {
    // Changes only the length of the wait, not its start, which CanAskForReview has already set.
    // The launches must still add up too.
    Preferences::SetInt(waitHoursKey, settings.SuccessivePromptAfterHours);
    ClosePrompt();
}

void RateMeManager::OnRateItButtonPress() {
    Preferences::SetString(versionRatedKey, AppInfo::Version());
    ClosePrompt();
    engine::Device::OpenUrl(KeysFile::RateURL_Android.Value());
}

// Goes straight to the store unless the player is a minor and both the template and its text are
// set. Otherwise the message receives OnRateItButtonPress, and the prompt stays open until that is
// called.
void RateMeManager::RateWithWarning() {
    if (!CCPA::isMinor() || !warningTemplate || warningMessageKey.empty()) {
        OnRateItButtonPress();
        return;
    }
    engine::Instantiate(warningTemplate)
        ->SetMessageSimple(Localization::Get(warningMessageKey), {this, &RateMeManager::OnRateItButtonPress},
                           "");
}

void RateMeManager::DontShowAgainButtonPress() {
    Preferences::SetInt(dontShowKey, 1);
    // HasDeclined compares this version later; without it the refusal would never lapse.
    Preferences::SetString(versionDeclinedKey, AppInfo::Version());
    ClosePrompt();
}

} // namespace trovelle
