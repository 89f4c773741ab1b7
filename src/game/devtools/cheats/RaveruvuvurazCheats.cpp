/*
 * Ties each testers' cheat to its function, id, text and parameters in one table, and holds those
 * functions. Typed text is completed or checked first, and then handed to CheatsManager, whose
 * messages tell the tester how the request went. The two privacy cheats take a longer path: a
 * dialog's answer goes to a setter, which stores it as an opt-out and, on a refusal, has the game
 * close. The functions keep nothing between calls, so they can run in any order.
 */
#include "game/devtools/cheats/RaveruvuvurazCheats.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/codes/PasswordController.hpp"
#include "game/devtools/overlays/PointerInput.hpp"
#include "game/marketing/ads/AdsManager.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

const ServiceKey staffMailDomain("RaveRuvuvuraz", "StaffMailDomain");

// A snapshot's id and a mailed key are six characters that read as a number; while strangers guess many wrong
// keys the server mails twelve digits instead, which the key's check takes too so that the letter still
// works.
constexpr size_t idLength = 6;
constexpr size_t longKeyLength = 12;

// The parsed value is dropped and the key travels on as text, exactly as it was typed. The length
// is tested first, so five or seven digits fail without being parsed.
bool IsShortNumber(const std::string& key) {
    return key.size() == idLength && engine::ParseInt(key).has_value();
}

// Digits are tested one by one because twelve of them, such as 999999999999, exceed a 32-bit int's
// 2147483647. An empty key passes the digit test, since all_of holds for no characters, and is
// refused by its length.
bool IsLongKey(const std::string& key) {
    const bool isDigits = std::ranges::all_of(key, [](char each) { return each >= '0' && each <= '9'; });
    return isDigits && key.size() == longKeyLength;
}

// Hands the verdict back unchanged, so that a caller can test a key and have its refusal reported
// in one condition.
bool CheckKey(std::string_view cheat, const std::string& key, bool isSound) {
    if (!isSound) {
        CheatsManager::Complain(fmt::format("{} - Invalid key: {}", cheat, key));
    }
    return isSound;
}

// The index follows the order of the labels: 0 is the opt-out and gives setTracking(false), any
// other gives true. Swapping the labels would reverse the stored choice. The callback holds only a
// plain function pointer, so nothing it needs can be gone when the answer comes.
void AskAboutTracking(const std::string& title, const std::string& message, void (*setTracking)(bool)) {
    const auto onAnswer = Callback<int>::Unowned([setTracking](int button) { setTracking(button != 0); });
    engine::Dialogs::Show(title, message,
                          {Localization::Get("GDPR_OptOut"), Localization::Get("GDPR_Return")}, onAnswer);
}

} // namespace

DESCRIBE(RaveruvuvurazCheats, CheatDefinition) {}

CheatClassAttribute RaveruvuvurazCheats::Attribute() const {
    return {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Raveruvuvuraz based game"};
}

// Parameters are listed in the order of the function's arguments, as with RunCheat's cheat and
// parameter. Sending marks the entries whose functions lead to a request.
std::vector<CheatMethod> RaveruvuvurazCheats::Methods() const {
    return {
        {"OpenQaMenuPopup",
         OpenQaMenuPopup,
         {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñUnlockMenu: Snapshots, GodMode...", true}},
        CheatMethod("RunCheat", RunCheat, {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true},
                    {{{"cheat"}, {"parameter", true}}})
            .Sending(),
        CheatMethod("SubscribeUser", SubscribeUser,
                    {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true},
                    {{{"email"}}})
            .Sending(),
        CheatMethod("VerifyUser", VerifyUser,
                    {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true},
                    {{{"key"}}})
            .Sending(),
        CheatMethod("DownloadSnapshot", DownloadSnapshot,
                    {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, {{{"key"}}})
            .Sending(),
        {"ShowPointers",
         ShowPointers,
         {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", "Show touch points in screen. Param: With cross = true",
          true},
         {{{"withCross", true, "False"}}}},
        {"OpenCCPAPopup", OpenCCPAPopup, {"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true}},
        {"OpenGDPRPopup", OpenGDPRPopup, {"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true}},
        {"OpenIronsourceTestSuite",
         OpenIronsourceTestSuite,
         {"0A97D69C-45AB-4A94-AEA8-93023DA4ACBC", "Open Ironsource TestSuite", true}},
    };
}

// The order matters: the QA menu is itself a popup, so closing all of them afterwards would take
// it away too.
void RaveruvuvurazCheats::OpenQaMenuPopup() {
    Zelt::PopUp()->CloseAll();
    Zelt::CheatsManager()->OpenQaMenu();
}

void RaveruvuvurazCheats::RunCheat(const std::string& cheat, const std::string& parameter) {
    HttpPasswordRequest::CallZeltCheat(cheat, parameter);
}

// A bare name gets the staff domain, so "Ann" becomes "ann@" and that domain, while a text that
// has an "@" is only lowered.
void RaveruvuvurazCheats::SubscribeUser(const std::string& email) {
    std::string address = engine::ToLower(email);
    if (!engine::Contains(address, "@")) {
        address += "@" + staffMailDomain.Value();
    }
    // Judged after the domain is added, since a bare name would not pass as an address. The
    // registration keeps its token check, so a missing messaging token leads to a question first.
    if (PasswordController::IsValidEmail(address)) {
        CheatsManager::RegisterTester(address);
    } else {
        Log::Error("ñRegisterYou - Invalid email address: {}", address);
        CheatsManager::Complain(
            fmt::format("RegisterTester: Not subscribed (Invalid email address: {})", address));
    }
}

// Takes both lengths of mailed key. No callbacks are passed, so the outcome shows only in the
// messages of VerifyMe.
void RaveruvuvurazCheats::VerifyUser(const std::string& key) {
    if (CheckKey("VerifyUser", key, IsShortNumber(key) || IsLongKey(key))) {
        CheatsManager::VerifyMe(key);
    }
}

// Only the six-character form is an id here: a twelve-digit key that VerifyUser takes is refused.
void RaveruvuvurazCheats::DownloadSnapshot(const std::string& key) {
    if (CheckKey("DownloadSnapshot", key, IsShortNumber(key))) {
        CheatsManager::DownloadSnapshot(key);
    }
}

// Each call flips what is shown, whatever the parameter: with pointers on screen, even a call with
// the cross turns them off.
void RaveruvuvurazCheats::ShowPointers(bool withCross) {
    PointerInput::SetActive(!PointerInput::IsShown(), withCross);
}

void RaveruvuvurazCheats::OpenCCPAPopup() {
    AskAboutTracking(Localization::GetOnlyFallback("CCPA_Heading"),
                     Localization::GetOnlyFallback("CCPA_Body"), SetCCPATracking);
}

void RaveruvuvurazCheats::OpenGDPRPopup() {
    AskAboutTracking(Localization::Get("GDPR_Heading"), Localization::Get("GDPR_Body"), SetGDPRTracking);
}

// The stored flag is the opposite of the answer: false becomes an opt-out of true. It is set
// before the closing starts, because that waits for the choice to be saved. Allowing tracking
// leaves the game running.
void RaveruvuvurazCheats::SetCCPATracking(bool allowed) {
    CCPA::CCPAOptOut(!allowed);
    if (!allowed) {
        CloseForPrivacy();
    }
}

// Follows the same order and inversion as SetCCPATracking, but sets the GDPR flag alone.
void RaveruvuvurazCheats::SetGDPRTracking(bool allowed) {
    CCPA::GDPROptOut(!allowed);
    if (!allowed) {
        CloseForPrivacy();
    }
}

// The choice takes hold at the next start, so the game closes, but only once the choice is on the disk.
void RaveruvuvurazCheats::CloseForPrivacy() {
    CCPA::CloseOnceSaved({Localization::Get("Closing_App"), Localization::Get("Closing_App_Unsaved"),
                          Localization::Get("GenericOk")},
                         QuitApp);
}

// The answer to the message that the game will now close.
void RaveruvuvurazCheats::QuitApp() {
    engine::Runtime::RequestQuit();
}

void RaveruvuvurazCheats::OpenIronsourceTestSuite() {
    Zelt::Ads()->AdsManager()->OpenTestSuite();
}

} // namespace trovelle
