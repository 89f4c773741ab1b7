#include "game/devtools/codes/HttpPasswordRequest.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Memory.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/AppInfo.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/accounts/http/NetState.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/cheats/CheatsService.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace trovelle {
namespace {

bool IsCodeCharacter(char32_t character) {
    return (character < 128 && std::isalnum(static_cast<int>(character))) ||
           std::u32string_view(U"ñÑ-_@").find(character) != std::u32string_view::npos;
}

/// The answer as far as a log line quotes it: its first members and items, with their texts cut short, so
/// that one of megabytes is not written out again whole on the frame for a line of 200 bytes.
engine::Json Shortened(const engine::Json& value) {
    constexpr size_t mostShown = 8;
    constexpr size_t longestText = 200;
    if (value.IsText()) {
        return value.AsText().substr(0, longestText);
    }
    engine::Json shortened = value.IsArray() ? engine::Json::Array() : engine::Json::Object();
    if (value.IsArray()) {
        for (size_t index = 0; index < std::min(mostShown, value.Items().size()); ++index) {
            shortened.Append(Shortened(value.Items()[index]));
        }
    } else if (value.IsObject()) {
        for (size_t index = 0; index < std::min(mostShown, value.Members().size()); ++index) {
            const auto& [key, member] = value.Members()[index];
            shortened.Set(key, Shortened(member));
        }
    } else {
        return value;
    }
    return shortened;
}

/// Dots are encoded too, since ".." would lead up the path.
std::string AsPathSegment(const std::string& text) {
    return engine::Replace(engine::UrlEncode(text), ".", "%2E");
}

// Read off the frame: whoever answers in place of the server may send megabytes.
Task<> OnClaimed(engine::HttpResponse response, std::string code, std::string parameters) {
    if (response.result == engine::HttpResult::ConnectionError) {
        CheatsManager::Complain("The server cannot be reached");
        co_return HttpPasswordRequest::OnFailCheat->Raise();
    }
    auto excerpt = std::make_shared<std::string>();
    auto reward = std::make_shared<std::optional<RewardResponse>>();
    // The answer stays with the work, which lets it go off the frame too.
    co_await engine::Http::OffFrame([body = std::move(response.body), excerpt, reward] {
        *reward = RewardResponseParser::ParseData(body);
        *excerpt = *reward ? "" : engine::Excerpt(body);
    });
    if (*reward && !(*reward)->bundles.empty()) {
        Log::Info("Success");
        HttpPasswordRequest::OnSuccessCheat->Raise(**reward, code);
        engine::LetGoOffFrame(std::move(reward));
        co_return;
    }
    // A reply cut off as it came left nothing to quote, only why.
    if (!*reward) {
        Log::Error("Cheats server response invalid: {}", excerpt->empty() ? response.error : *excerpt);
    }
    // The testers' service is withheld from a child: to a child a code that the rewards do not know is no
    // code.
    if (CCPA::isMinor()) {
        Log::Info("A child's code is not asked of the testers' service");
        co_return HttpPasswordRequest::OnFailCheat->Raise();
    }
    HttpPasswordRequest::CallZeltCheat(code, parameters);
}

} // namespace

TypedCode TypedCode::Split(const std::string& text) {
    const size_t gap = text.find_first_of(engine::whiteSpace);
    if (gap == text.npos || !std::ranges::all_of(engine::DecodeUtf8(text.substr(0, gap)), IsCodeCharacter)) {
        return {text, {}};
    }
    return {text.substr(0, gap), engine::TrimStart(text.substr(gap))};
}

DESCRIBE(HttpPasswordRequest, Component) {
    type.Field("acceptButton", &HttpPasswordRequest::acceptButton).Required();
    type.Field("inputField", &HttpPasswordRequest::inputField).Required();
}

std::string HttpPasswordRequest::RewardsURL() {
    return services::Hosts::Url("rewards", "/api/claimV2/");
}

void HttpPasswordRequest::Awake() {
    acceptButton->onClick.Add(this, &HttpPasswordRequest::OnAccept);
    inputField->onSubmit.Add(this, [this](const std::string&) { OnAccept(); });
}

void HttpPasswordRequest::OnButtonClick() {
    if (!inputField->GetText().empty()) {
        RedeemCheat(inputField->GetText());
    }
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    const auto http = HttpRequestCore::Instance();
    if (!http) {
        return;
    }
    const TypedCode typed = TypedCode::Split(text);
    const std::string code = engine::ToLower(typed.code);
    const std::string parameters = CheatsManager::CleanParameters(typed.parameter);
    // The claim of a child is traced to nobody.
    const std::string device = CCPA::isMinor() ? NetState::MadeUpId() : engine::Device::Facts().uniqueId;
    // The form is percent-encoded as it is sent; encoding the code here too would make the rewards read the
    // escapes of any code with a space, an ampersand or a letter beyond ASCII.
    const engine::HttpFields form{{"uuid", device}, {"reward", code}};
    const auto claimed = [http, code, parameters](engine::HttpResponse& response) {
        http->Spawn(OnClaimed(std::move(response), code, parameters));
    };
    http->HTTPPOST(RewardsURL(), form, {http, claimed}, {}, RewardResponseParser::mostReplyBytes);
}

void HttpPasswordRequest::CallZeltCheat(const std::string& cheatName, const std::string& parameters) {
    engine::HttpFields query;
    if (CheatsManager::IsDeviceRegistered() && !CCPA::isMinor()) {
        query["dui"] = engine::Device::Facts().uniqueId;
    }
    query["bundleName"] = AppInfo::PackageId();
    query["version"] = AppInfo::Version();
    query["lrc"] = std::to_string(CheatsManager::GetCheatUses(cheatName));
    if (!parameters.empty()) {
        query["params"] = parameters;
    }

    const auto fail = Callback<>::Unowned([] { OnFailCheat->Raise(); });
    const auto read = [cheatName, fail](const engine::Json& answer) {
        if (CheatsService::SuccessOf(answer) == 1) {
            return CheatsManager::RedeemJSONCheats(answer["bundle"]["json"].AsText(), cheatName);
        }
        Log::Info("Error : {}", engine::Excerpt(Shortened(answer).Dump()));
        fail();
    };
    CheatsService::Redeem("/game/redeem/" + AsPathSegment(cheatName), query, read, fail);
}

} // namespace trovelle
