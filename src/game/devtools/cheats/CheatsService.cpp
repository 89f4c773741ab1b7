#include "game/devtools/cheats/CheatsService.hpp"

#include "engine/base/Memory.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/AppInfo.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/devtools/cheats/CheatRequests.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "services/Hosts.hpp"
#include "services/devices/DeviceService.hpp"
#include "services/testers/KeptTesterProof.hpp"

#include <memory>

namespace trovelle {
namespace {

using CheatsService::SuccessOf;
using CheatsService::TextOf;
using engine::Json;

constexpr std::string_view registeredKey = "dUIToServer";
// The testers' service answers with a cheat, a message or a list of some hundred snapshots and macros, whose
// saves are texts: an answer of far more values would be held as a tree many times its bytes.
constexpr size_t mostValues = 100'000;
constexpr size_t mostMembers = 10'000;
constexpr int deepest = 64;
// Its largest answer is a snapshot, a save of at most 4 MB quoted once: a longer answer is cut off as it
// comes, since one near the 64 MB that any answer may be took some four times its bytes while it was read.
constexpr size_t mostAnswerBytes = 16 << 20;
// A cheat redeemed by name is at most 64 KB, quoted once in its answer, with a word of success: its control
// characters escaped six bytes each, some 400 KB at the very most.
constexpr size_t mostRedeemedBytes = 1 << 20;

void Unreadable(const std::string& reason, const std::string& excerpt, const Callback<>& onUnusable) {
    Log::Error("ZeltCheats server response invalid ({}): {}", reason, excerpt);
    CheatsManager::Complain("The server's answer cannot be read");
    onUnusable();
}

// Read off the frame: whoever answers in place of the server may send megabytes, which the frame neither
// copies nor frees. The answers to requests that carry a proof may give a fresh one, or say that the one sent
// has lapsed.
Task<> ReadAnswer(std::string body, CheatsService::Reader read, Callback<> onUnusable, bool carriesProof,
                  std::shared_ptr<void> onItsWay) {
    auto excerpt = std::make_shared<std::string>();
    auto answer = std::make_shared<Json>();
    auto failure = std::make_shared<std::string>();
    co_await engine::Http::OffFrame([text = std::move(body), excerpt, answer, failure] {
        // Quoted should the answer be refused later, on the frame, for what it holds.
        *excerpt = engine::Excerpt(text);
        try {
            *answer = Json::ParseBounded(text, mostValues, deepest, mostMembers);
        } catch (const engine::JsonError& error) {
            *failure = error.what();
        }
    });
    if (failure->empty() && !answer->IsObject()) {
        *failure = "it is not an object";
    }
    try {
        if (failure->empty() && carriesProof) {
            services::KeptTesterProof::TakeFrom(*answer);
        }
        if (failure->empty()) {
            read(*answer);
        }
    } catch (const engine::JsonError& error) {
        *failure = error.what();
    }
    if (!failure->empty()) {
        Unreadable(*failure, *excerpt, onUnusable);
    }
    engine::LetGoOffFrame(std::move(answer));
    onItsWay.reset();
}

/// A cheat's call is on its way until its answer has been read, so that the next of its kind does not
/// arrive while this one's megabytes are still being parsed.
HttpRequestCore::Done Reading(CheatsService::Reader read, Callback<> onUnusable, bool carriesProof = true) {
    auto onItsWay = CheatRequests::OnItsWay();
    return HttpRequestCore::Done::Unowned(
        [read, onUnusable, carriesProof, onItsWay](engine::HttpResponse& response) {
            if (response.result == engine::HttpResult::ConnectionError) {
                Log::Error("Error: {}", response.error);
                CheatsManager::Complain("The server cannot be reached");
                return onUnusable();
            }
            // Cut off as it came: nothing of it is left to quote, only why.
            if (response.result == engine::HttpResult::DataProcessingError && response.body.empty()) {
                return Unreadable(response.error, "", onUnusable);
            }
            if (const auto http = HttpRequestCore::Instance()) {
                http->Spawn(ReadAnswer(std::move(response.body), read, onUnusable, carriesProof, onItsWay));
            }
        });
}

/// The service takes a device's registration, and its testers' uploads, only from the install that registered
/// it: the device's id is no secret. Without a proof the request goes without one, and is refused.
engine::HttpFields Sender(const std::string& proof) {
    if (proof.empty()) {
        return {};
    }
    return {{"Authorization", "Bearer " + proof}};
}

/// The backend services are withheld from a child, and these requests name the device and its install.
bool RefusedToAChild(const Callback<>& onUnusable) {
    if (!CCPA::isMinor()) {
        return false;
    }
    CheatsManager::Complain("The testers' tools are not offered to a child");
    onUnusable();
    return true;
}

void Announce(const std::string& said) {
    const std::string message = CheatsManager::AsALine(said);
    Log::Info("{}", message);
    engine::Dialogs::Toast(message);
    CheatsManager::TriggerResultNotification(message);
}

void AskAboutMissingToken(const std::string& userName) {
    Log::Info("Invalid Firebase cloud messaging token");
    const auto onAnswer = Callback<int>::Unowned([userName](int button) {
        if (button == 0) {
            CheatsManager::RegisterTester(userName, true);
        } else {
            FirebaseManager::Instance()->GetCMToken(true);
        }
    });
    engine::Dialogs::Show("Invalid Firebase Cloud Messaging Token",
                          "Tap 'Cancel' to request a new token or 'Continue' to no use the remote cheats "
                          "feature for this device",
                          {"Continue", "Cancel"}, onAnswer);
}

void OnSusbcribedSuccess(const Json& answer, const std::string& userName, bool skipTokenCheck,
                         bool carriedAProof) {
    const std::string message = CheatsManager::AsALine(TextOf(answer["message"]));
    // A kept proof that the service no longer knows, lapsed or made way, is forgotten, and the registration
    // goes again with the install's own: only that one's refusal says that the id is another install's.
    const bool refused =
        SuccessOf(answer) == 0 && (answer["lapsed"] == Json(true) || answer["taken"] == Json(true));
    if (refused && carriedAProof) {
        services::KeptTesterProof::Forget();
        return CheatsManager::RegisterTester(userName, skipTokenCheck);
    }
    if (SuccessOf(answer) == 0 && answer["taken"] == Json(true) && services::DeviceService::TakeFreshId()) {
        return CheatsManager::RegisterTester(userName, skipTokenCheck);
    }
    if (SuccessOf(answer) == 0) {
        return CheatsManager::Complain(fmt::format("RegisterTester: Not subscribed ({})", message));
    }
    Announce("RegisterTester: " + message);
    FirebaseManager::SubscribeNotification("TestCheats");
    engine::Preferences::SetInt(registeredKey, 1);
}

} // namespace

void CheatsService::Get(const std::string& path, const engine::HttpFields& query, Reader read,
                        Callback<> onUnusable) {
    if (RefusedToAChild(onUnusable)) {
        return;
    }
    if (const auto http = HttpRequestCore::Instance()) {
        http->HTTPGET(CheatsManager::Domain() + path, query, Reading(std::move(read), std::move(onUnusable)),
                      Sender(services::KeptTesterProof::ForRequests()), mostAnswerBytes);
    }
}

void CheatsService::Post(const std::string& path, const engine::HttpFields& form, Reader read,
                         Callback<> onUnusable) {
    if (RefusedToAChild(onUnusable)) {
        return;
    }
    if (const auto http = HttpRequestCore::Instance()) {
        http->HTTPPOST(CheatsManager::Domain() + path, form, Reading(std::move(read), std::move(onUnusable)),
                       Sender(services::KeptTesterProof::ForRequests()), mostAnswerBytes);
    }
}

void CheatsService::Register(const engine::HttpFields& form, Reader read) {
    if (RefusedToAChild({})) {
        return;
    }
    if (const auto http = HttpRequestCore::Instance()) {
        http->HTTPPOST(CheatsManager::Domain() + "/game/devices", form, Reading(std::move(read), {}),
                       Sender(services::KeptTesterProof::ForRegistering()), mostAnswerBytes);
    }
}

void CheatsService::Redeem(const std::string& path, const engine::HttpFields& query, Reader read,
                           Callback<> onUnusable) {
    if (RefusedToAChild(onUnusable)) {
        return;
    }
    if (const auto http = HttpRequestCore::Instance()) {
        http->HTTPGET(CheatsManager::Domain() + path, query,
                      Reading(std::move(read), std::move(onUnusable), false), {}, mostRedeemedBytes);
    }
}

std::string_view CheatsService::TextOf(const Json& member) {
    return member.IsNull() ? std::string_view() : member.AsText();
}

int CheatsService::SuccessOf(const Json& answer) {
    return answer["success"].IsNull() ? 0 : answer["success"].AsInt();
}

std::string CheatsManager::Domain() {
    return services::Hosts::Url("cheats", "/api/v2/cheats");
}

bool CheatsManager::IsDeviceRegistered() {
    return engine::Preferences::GetInt(registeredKey) == 1;
}

void CheatsManager::RegisterTester(const std::string& userName, bool skipTokenCheck) {
    // A registration sends the device's id, an address and the device's description.
    if (CCPA::isMinor()) {
        return Complain("RegisterTester: not for a child");
    }
    const bool usesMessaging = FirebaseManager::Instance()->UsesMessaging();
    const std::string token = usesMessaging ? FirebaseManager::TokenCM() : "";
    if (!skipTokenCheck && !usesMessaging) {
        engine::Dialogs::Toast(
            "Firebase messaging: not initialized (cheats over push notification not available for this "
            "device)");
    } else if (!skipTokenCheck && token.empty()) {
        return AskAboutMissingToken(userName);
    }
    const engine::DeviceFacts& device = engine::Device::Facts();
    const std::string description = fmt::format("{} ({})", device.model, device.name);
    Log::Info("DUI: {}", device.uniqueId);
    Log::Info("Device Description: {}", description);
    const bool carriedAProof = !services::KeptTesterProof::ForRequests().empty();
    CheatsService::Register({{"deviceUniqueIdentifier", device.uniqueId},
                             {"deviceDescription", description},
                             {"OS", "Android"},
                             {"mailAddress", userName},
                             {"tokenCM", token},
                             {"bundleName", AppInfo::PackageId()},
                             {"resH", std::to_string(engine::Screen::Height())},
                             {"resW", std::to_string(engine::Screen::Width())},
                             {"framerate", std::to_string(engine::Runtime::TargetFrameRate())}},
                            [userName, skipTokenCheck, carriedAProof](const Json& answer) {
                                OnSusbcribedSuccess(answer, userName, skipTokenCheck, carriedAProof);
                            });
}

void CheatsManager::VerifyMe(const std::string& key, Callback<> onSuccess, Callback<> onError) {
    const auto read = [onSuccess, onError](const Json& answer) {
        if (SuccessOf(answer) == 0) {
            Complain(fmt::format("VerifyMeError: Not subscribed ({})", AsALine(TextOf(answer["message"]))));
            return onError();
        }
        Announce("Verified");
        onSuccess();
    };
    CheatsService::Post("/game/verifyDevice",
                        {{"deviceUniqueIdentifier", engine::Device::Facts().uniqueId},
                         {"bundleName", AppInfo::PackageId()},
                         {"key", key}},
                        read, onError);
}

void CheatsManager::UploadMacro(const std::string& name, const std::string& description,
                                const std::string& macro, engine::DateTime creationTime,
                                Callback<int> onSuccess) {
    const auto read = [onSuccess](const Json& answer) {
        if (SuccessOf(answer) != 1) {
            return Complain("Error uploading macro: " + AsALine(TextOf(answer["message"])));
        }
        const int id = answer["insertId"].AsInt();
        onSuccess(id);
        Log::Info("Macro uploaded: {}", id);
    };
    CheatsService::Post("/game/macros",
                        {{"macro", macro},
                         {"name", name},
                         {"description", description},
                         {"deviceUniqueIdentifier", engine::Device::Facts().uniqueId},
                         {"bundleName", AppInfo::PackageId()},
                         {"version", AppInfo::Version()},
                         {"creationTime", creationTime.ToString()}},
                        read);
}

void CheatsManager::DownloadMacro(int id, Callback<const std::string&> onSuccess) {
    const auto read = [id, onSuccess](const Json& answer) {
        if (SuccessOf(answer) != 1) {
            return Complain(fmt::format("Error downloading macro: {}", id));
        }
        onSuccess(answer["message"]["macro"].AsText());
        // Quoted from the macro itself, since writing out a message of megabytes would hold the frame.
        Log::Info("Definitions: {} for {} version", engine::Excerpt(answer["message"]["macro"].AsText()),
                  AppInfo::Version());
    };
    CheatsService::Get(fmt::format("/game/macros/{}", id),
                       {{"bundleName", AppInfo::PackageId()},
                        {"version", AppInfo::Version()},
                        {"deviceUniqueIdentifier", engine::Device::Facts().uniqueId}},
                       read);
}

} // namespace trovelle
