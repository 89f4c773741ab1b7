// The older field for promotional codes. It grants nothing, and only the workbench has one.

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/accounts/http/NetState.hpp"
#include "game/accounts/http/RewardResponse.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"

namespace trovelle {

/// A word that is only reported when it is typed.
struct SecretPassword {
    // Compared without regard to case, unlike the trap codes.
    std::string secret;

    DESCRIBED(SecretPassword);
};

DESCRIBE(SecretPassword) {
    type.Field("secret", &SecretPassword::secret);
}

/// Claims a code at the older endpoint. NetState tells how that ended.
class ZeltNetActions : public Component {
public:
    // Searches the scene at each call and may find nothing, so the caller has to check the result.
    static Ref<ZeltNetActions> instance() { return engine::FindInScene<ZeltNetActions>(); }

    void CallPromoCode(const std::string& code);

private:
    DESCRIBED(ZeltNetActions);
};

DESCRIBE(ZeltNetActions, Component) {}

// Without the request core, a code or a project name nothing is sent, and no event follows.
void ZeltNetActions::CallPromoCode(const std::string& code) {
    const auto http = HttpRequestCore::Instance();
    const std::string gameName = RaveRuvuvuraz::KeysFile::ProjectName.Value();
    if (!http || code.empty() || gameName.empty()) {
        return;
    }
    // Only a reply that succeeded is passed on. Its body is moved out, so the response must not be
    // read afterwards.
    const auto onReply = [this](engine::HttpResponse& response) {
        if (response.Succeeded()) {
            Spawn(NetState::SuccesfullCall(std::move(response.body)));
        }
    };
    // The id is made up for the claim, so the form does not carry the device's own.
    const engine::HttpFields form{{"uuid", NetState::MadeUpId()}, {"reward", code}, {"gameName", gameName}};
    http->HTTPPOST(NetState::REWARD_URL(), form, {this, onReply}, {}, RewardResponseParser::mostReplyBytes);
}

/// Sends what was typed to ZeltNetActions, and shows the reply in its place.
class ZeltNetInputField : public Component {
public:
    void CallPromoCode();

private:
    void Awake() override;
    // Clears the last reply or code whenever the field is shown again.
    void OnEnable() override { inputField->SetText(""); }

    Ref<engine::TextField> inputField;
    std::vector<SecretPassword> secretKeys;
    // Matched exactly, so a trap code typed in another case is claimed like any other text.
    std::vector<std::string> trapCodes;
    std::string expectedGame;

    DESCRIBED(ZeltNetInputField);
};

DESCRIBE(ZeltNetInputField, Component) {
    type.Field("inputField", &ZeltNetInputField::inputField).Required();
    type.Field("secretKeys", &ZeltNetInputField::secretKeys);
    type.Field("trapCodes", &ZeltNetInputField::trapCodes);
    type.Field("expectedGame", &ZeltNetInputField::expectedGame);
    type.Method("CallPromoCode", &ZeltNetInputField::CallPromoCode);
}

// The outcome comes back through NetState's events and not from CallPromoCode, so the two
// listeners must be in place before the first claim. A reward is shown only if its game equals
// expectedGame.
void ZeltNetInputField::Awake() {
    NetState::SuccesfullPromoEvent().Add(this, [this](const Reward& reward) {
        Log::Info("Reward: {}", reward.game);
        inputField->SetText(reward.game == expectedGame ? RewardResponseParser::ShownReply(reward.reply)
                                                        : "Wrong game!");
    });
    NetState::FailedPromoEvent().Add(this, [this](const std::string&) { inputField->SetText("u.u"); });
}

// The order of the tests matters: a word in both lists counts as secret, and only a word in
// neither is claimed. The actions are looked up first, so without them in the scene nothing is
// reported either.
void ZeltNetInputField::CallPromoCode() {
    const auto actions = ZeltNetActions::instance();
    if (!actions) {
        return;
    }
    const std::string text = inputField->GetText();
    if (std::ranges::any_of(secretKeys,
                            [&](const auto& key) { return engine::EqualsIgnoringCase(key.secret, text); })) {
        // Sends the word as it was typed: for a secret "moon", typing "MOON" reports
        // "Secret:_MOON". The field keeps its text.
        ZMAnalyticsAdapter::SendEvent("Secret:_" + text);
    } else if (std::ranges::count(trapCodes, text) > 0) {
        ZMAnalyticsAdapter::SendEvent("Cheater", {{"Code", text}});
        inputField->SetText("Cheater cheater!");
    } else {
        actions->CallPromoCode(text);
    }
}

} // namespace trovelle
