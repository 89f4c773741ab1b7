#include "game/devtools/cheats/CheatsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/loading/CsvReader.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/devtools/cheats/CheatText.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view countsKey = "CEMS";
// A cheat is a few changes of variables and calls, read and applied on the frame: a text of far more, from
// whoever answers in place of the testers' service, would hold frames for seconds.
constexpr size_t mostCheatBytes = 64 * 1024;
constexpr size_t mostCheatValues = 2'000;
// Each call is as costly as its method, a millisecond or so for the QA menu's, and the pushed messages bring
// a cheat each a frame: a hundred messages of 390 calls each had held the game at three frames a second.
constexpr size_t mostCheatCalls = 16;
constexpr int deepestCheat = 16;

/// None when the stored text cannot be read.
std::optional<CheatsManager::Counts> StoredCounts() {
    return Preferences::HasKey(countsKey) ? ReadSavedPreference<CheatsManager::Counts>(countsKey)
                                          : CheatsManager::Counts();
}

} // namespace

DESCRIBE(CheatsManager, ZeltToolManager) {
    type.Field("MenuToShow", &CheatsManager::MenuToShow);
    type.Field("buttonTemplate", &CheatsManager::buttonTemplate).Required();
}

void CheatsManager::Init() {
    if (Preferences::GetString(qaMenuKey) == engine::Device::Facts().uniqueId) {
        ShowButtonInMenu();
    }
    // Counts that cannot be read are no reason to delete what may be the only copy of someone's progress.
    if (const auto counts = StoredCounts(); counts && counts->contains(unlockCheat)) {
        UnlockSnapshots();
    } else if (counts) {
        SnapShotDB::DeleteFiles();
    }
}

void CheatsManager::ShowButtonInMenu() {
    if (!menu) {
        menu = engine::Instantiate(buttonTemplate, MenuToShow);
        menu->onClick.Add(this, &CheatsManager::OpenQaMenu);
    }
}

void CheatsManager::HideButtonMenu() {
    if (menu) {
        std::exchange(menu, {})->GetNode().Destroy();
    }
}

void CheatsManager::OpenQaMenu() {
    MirelGameManager::MainHud()->CallModalPopupWithName("CheatsPopup", true);
}

void CheatsManager::RedeemJSONCheats(const std::string& text, const std::string& cheatName) {
    if (text.size() > mostCheatBytes) {
        return Complain(
            fmt::format("The cheat {} is {} bytes, more than a cheat holds", cheatName, text.size()));
    }
    if (const auto missing = PlaceholdersIn(text); !missing.empty()) {
        return Complain(
            fmt::format("Missing parameters: {} in the cheat {}", engine::Join(missing, ","), cheatName));
    }
    // Told of after the cheat's own message, if any, as its calls are judged.
    CheatRequests::Applying requests(cheatName);
    try {
        const engine::Json json = engine::Json::ParseBounded(text, mostCheatValues, deepestCheat);
        if (!json.IsObject()) {
            throw engine::JsonError("it is not an object");
        }
        const auto cheat = engine::ReadJson<CheatText>(json);
        if (cheat.Methods.size() > mostCheatCalls) {
            throw std::invalid_argument(fmt::format("it calls {} methods, more than a cheat makes ({})",
                                                    cheat.Methods.size(), mostCheatCalls));
        }
        cheat.Apply(requests);
    } catch (const std::exception& error) {
        return Complain(fmt::format("The cheat {} cannot be applied: {}", cheatName, error.what()));
    }
    Log::Info("Success");
    if (const auto manager = Zelt::CheatsManager(); manager && !cheatName.empty()) {
        manager->AddCheatUses(cheatName);
    }
}

void CheatsManager::AddCheatUses(const std::string& name) {
    Counts counts = Cheats();
    ++counts[name];
    Preferences::SetString(countsKey, engine::ToJson(counts));
    if (counts.contains(unlockCheat)) {
        UnlockSnapshots();
    }
}

int CheatsManager::GetCheatUses(const std::string& name) {
    return Cheats()[name];
}

CheatsManager::Counts CheatsManager::Cheats() {
    return StoredCounts().value_or(Counts());
}

std::string CheatsManager::CleanParameters(std::string_view parameters) {
    auto rows = CsvReader::Parse(parameters);
    if (rows.empty()) {
        return {};
    }
    for (std::string& field : rows.front()) {
        field = engine::Trim(field);
    }
    return engine::Join(rows.front(), ",");
}

void CheatsManager::TriggerResultNotification(const std::string& message) {
    OnResultNotifyCheatSystem->Raise(message);
}

// The testers' service words its answers, and one of megabytes had held the frame that logged and showed it
// for seconds: a toast shows a line.
std::string CheatsManager::AsALine(std::string_view message) {
    constexpr std::size_t longestLine = 1024;
    return engine::Shortened(message, longestLine);
}

void CheatsManager::Complain(const std::string& said) {
    const std::string message = AsALine(said);
    Log::Error("{}", message);
    engine::Dialogs::Toast(message, engine::Dialogs::ToastLength::Long);
    TriggerResultNotification(message);
}

} // namespace trovelle
