#include "game/devtools/codes/PasswordController.hpp"

#include <regex>

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/overlays/PointerInput.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr double pressGuardSeconds = 0.5;
constexpr double timeoutSeconds = 2;
constexpr int youngestAge = 1;
constexpr int oldestAge = 65;
constexpr std::string_view usedCodesKey = "CodesUsed";
// Of the kinds of reward that the field knows, "AGEGATE" is the longest.
constexpr size_t longestKind = 7;

/// False when it was marked before.
bool MarkAsUsed(const std::string& code) {
    const std::string used = engine::Preferences::GetString(usedCodesKey);
    if (engine::Contains("," + used, "," + code + ",")) {
        return false;
    }
    engine::Preferences::SetString(usedCodesKey, used + code + ",");
    return true;
}

/// A reply from outside may not lift the age gate of a player: only a tester sets an age this way, and no
/// reply makes a child older, whoever registered the device. The lines of a reward are taken in turn, each as
/// if alone, and the age that they leave is stored once.
void SetAge(const std::vector<int>& ages) {
    if (!CheatsManager::CheckRegisteredTester()) {
        return Log::Warning("A reward would set the age; only a tester's code does");
    }
    const int current = engine::Preferences::GetInt(CCPA::playerAgeKey, oldestAge);
    int age = current;
    for (const int each : ages) {
        if (age < CCPA::adultAge && each > age) {
            Log::Warning("A reward would make a child of {} {}; the age stays", age, each);
        } else {
            age = each;
        }
    }
    engine::Preferences::SetInt(CCPA::playerAgeKey, age);
}

/// A longer type is none of the kinds, and upper-casing one of megabytes took a second of the frame.
std::string KindOf(const RewardResponseData& bundle) {
    return bundle.reward_type.size() > longestKind ? "" : engine::ToUpper(bundle.reward_type);
}

/// A kind's lines as one, of as much as a count holds.
RewardResponseData Total(const std::string& kind, int64_t quantity) {
    constexpr int64_t most = std::numeric_limits<int>::max();
    if (quantity > most) {
        Log::Warning("A reward's {} come to {}, of which {} are given", kind, quantity, most);
    }
    RewardResponseData total;
    total.reward_type = kind;
    total.quantity = static_cast<int>(std::min(quantity, most));
    return total;
}

} // namespace

DESCRIBE(PasswordsControllerBase, HttpPasswordRequest) {
    type.Field("cheats", &PasswordsControllerBase::cheats);
}

DESCRIBE(PasswordController, PasswordsControllerBase) {}

bool PasswordController::IsValidEmail(const std::string& text) {
    // The limit of mail systems also keeps the matcher's recursion shallow.
    constexpr size_t longestAddress = 254;
    static const std::regex address(
        R"(("([^"\r\\]|\\["\r\\])*"|[-a-z0-9!#$%&'*+/=?^_`{|}~]+(\.[-a-z0-9!#$%&'*+/=?^_`{|}~]+)*))"
        R"(@[a-z0-9][-\w.]*[a-z0-9]\.[a-z][a-z.]*[a-z])",
        std::regex::icase);
    return text.size() <= longestAddress && std::regex_match(text, address);
}

void PasswordController::Awake() {
    PasswordsControllerBase::Awake();
    OnSuccessCheat->Add(this, &PasswordController::OnRewardSuccess);
    OnFailCheat->Add(this, &PasswordController::OnRewardFail);
}

void PasswordController::SendReward() {
    const double now = engine::Clock::MonotonicSeconds();
    if (lastPress && now - *lastPress < pressGuardSeconds) {
        return;
    }
    lastPress = now;
    if (processingSince && now - *processingSince < timeoutSeconds) {
        return;
    }
    processingSince = now;

    const std::string code = TypedCode::Split(inputField->GetText()).code;
    if (!IsCheat(code)) {
        return OnButtonClick();
    }
    // The local codes are the testers' shortcuts, which are withheld from a child as the testers' service is.
    if (CCPA::isMinor()) {
        Log::Info("A child typed a testers' code, which does nothing for a child");
        processingSince.reset();
        return inputField->SetText(Localization::Get("Codes_TestersOnly"));
    }
    Log::Info("CheckLocalCheats");
    ZMAnalyticsAdapter::SendEvent("Cheater", {{"Code", code}});
    CheckLocalCheats(cheats.at(code));
}

void PasswordController::CheckLocalCheats(LocalCheat cheat) {
    if (cheat == LocalCheat::Pointers || cheat == LocalCheat::OnlyPointers) {
        PointerInput::SetActive(!PointerInput::IsShown(), cheat == LocalCheat::OnlyPointers);
    } else if (cheat == LocalCheat::Video) {
        Zelt::Ads()->ShowVideoAd({}, "");
    }
}

void PasswordController::OnRewardSuccess(const RewardResponse& reward, const std::string& code) {
    if (reward.game != RaveRuvuvuraz::KeysFile::ProjectName.Value() || !MarkAsUsed(code)) {
        return inputField->SetText("u.u");
    }
    inputField->SetText(RewardResponseParser::ShownReply(reward.reply));
    CheckExistingRewardBundlesAndDo(reward);
    processingSince.reset();
}

void PasswordController::OnRewardFail() {
    inputField->SetText(Localization::Get("Codes_Wrong"));
    processingSince.reset();
}

// Each kind is granted once, its lines added up, so that a reply of thousands of lines costs the frame one
// flight of coins rather than thousands of them; the lines, at most some thousands of ints, cannot wrap the
// sum.
void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    int64_t gems = 0;
    int64_t coins = 0;
    std::vector<int> ages;
    for (const RewardResponseData& bundle : reward.bundles) {
        const std::string kind = KindOf(bundle);
        if (kind == "AGEGATE") {
            ages.push_back(std::clamp(bundle.quantity, youngestAge, oldestAge));
        } else if (kind == "GEMS" && bundle.quantity > 0) {
            gems += bundle.quantity;
        } else if (kind == "COINS" && bundle.quantity > 0) {
            coins += bundle.quantity;
        }
    }
    if (!ages.empty()) {
        SetAge(ages);
    }
    if (gems > 0) {
        GiveGems(Total("GEMS", gems));
    }
    if (coins > 0) {
        GiveCoins(Total("COINS", coins));
    }
}

} // namespace trovelle
