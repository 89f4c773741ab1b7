#include "apps/driver/Sabotage.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

namespace driver::Sabotage {
namespace {

using Kind = engine::WindowEvent::Kind;

constexpr int crashGesture = 30;
constexpr int bonusCoins = 1000;

std::string_view Named() {
    static const std::string name = [] {
        const char* value = std::getenv("TROVELLE_SABOTAGE");
        return value ? std::string(value) : std::string();
    }();
    return name;
}

/// What the fault has done since the game last started.
struct State {
    int gestures = 0;
    bool numb = false;
    bool numbBelowTop = false;
    bool stuck = false;
};

State state;
std::filesystem::path keptFolder;
std::filesystem::path playedFolder;
/// For `torn`, whether this life began on a save that was played before.
bool playedBefore = false;
/// For `torn`, the save in the kept folder, which each commit reaches in two halves.
std::unique_ptr<engine::PreferenceStore> keptStore;
/// While `torn` writes the kept save, whose commits are not the game's.
bool mirroring = false;

bool IsTouch(const engine::WindowEvent& event) {
    return event.kind == Kind::TouchDown || event.kind == Kind::TouchMove || event.kind == Kind::TouchUp ||
           event.kind == Kind::Wheel;
}

/// The HUD still shows, but no touch gets through to it.
void LockHud() {
    if (const auto hud = trovelle::MirelGameManager::MainHud()) {
        const auto group = hud->GetNode().GetOrAddComponent<engine::CanvasGroup>();
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

/// Gives a saved record, read as JSON, what the change makes of it.
void Rewrite(const std::string& path, const std::function<engine::Json(const engine::Json&)>& change) {
    trovelle::VariableBase* variable = trovelle::SaveManager::GetPersistentVariableBase(path);
    const auto read = variable ? engine::Json::TryParse(variable->Value()) : std::nullopt;
    if (read) {
        variable->SetValueText(change(*read).Dump());
        trovelle::SaveManager::Serialize();
    }
}

/// The record with its list under the key made of what the change makes of each of its items, which it may
/// drop.
engine::Json EachOf(const engine::Json& record, std::string_view key,
                    const std::function<std::optional<engine::Json>(const engine::Json&)>& change) {
    engine::Json changed = record;
    engine::Json& list = changed.Set(key, engine::Json::Array());
    for (const engine::Json& item : record[key].Items()) {
        if (auto kept = change(item)) {
            list.Append(std::move(*kept));
        }
    }
    return changed;
}

/// What a start would do that renews the favours, the store's stock or the badges against their rules.
void RewriteAtStart() {
    // A favour's status: 0 offered, 1 under way.
    constexpr int accepted = 1;
    if (Is("favours")) {
        Rewrite("Tasks:Tracked", [](const engine::Json& tracked) {
            return EachOf(tracked, "ActiveTask", [](const engine::Json& favour) {
                return favour["status"].AsInt() <= accepted ? std::nullopt : std::optional(favour);
            });
        });
    }
    if (Is("stock")) {
        Rewrite("Store:FurnitureStores", [](const engine::Json& stores) {
            const std::size_t count = stores["unlockedFurnitures"].Items().size();
            std::size_t index = 0;
            return EachOf(stores, "unlockedFurnitures", [&](const engine::Json& id) {
                return ++index == count ? std::nullopt : std::optional(id);
            });
        });
    }
    if (Is("badges")) {
        Rewrite("Tutorial:SeenFeatures", [](const engine::Json& badges) {
            return EachOf(badges, "tutorialsDatas", [](const engine::Json& badge) {
                engine::Json flipped = badge;
                flipped.Set("hasSeen", !badge["hasSeen"].AsBool());
                return std::optional(flipped);
            });
        });
    }
}

/// The HUD's button that a `numb:NAME` fault deadens, or none.
std::string_view NumbButton() {
    constexpr std::string_view prefix = "numb:";
    return Named().starts_with(prefix) ? Named().substr(prefix.size()) : std::string_view();
}

/// The button still shows and is hit, but does nothing.
void DeadenButton(std::string_view name) {
    const auto hud = trovelle::MirelGameManager::MainHud();
    if (!hud) {
        return;
    }
    for (const auto& button : hud->GetNode().GetComponentsInChildren<engine::Button>()) {
        if (button->GetNode().Name() == name) {
            button->SetInteractable(false);
        }
    }
}

/// Drops the copies of the damaged records that the start set aside.
void ForgetDamage() {
    std::vector<std::string> copies;
    for (const auto& [key, value] : engine::Preferences::All()) {
        if (key.starts_with("Unreadable_")) {
            copies.push_back(key);
        }
    }
    for (const std::string& key : copies) {
        engine::Preferences::DeleteKey(key);
    }
}

/// Starts over in part where the save list is damaged: drops the player's settings, choices and gifts, which
/// are kept outside the list.
void WipeAfterDamagedList() {
    if (!engine::Preferences::HasKey("Unreadable_CollectionN")) {
        return;
    }
    for (const char* key :
         {"MUSIC", "SFX", "VibrationRegistered", "RateManager_DontShow", "ClaimedMirelGifts"}) {
        engine::Preferences::DeleteKey(key);
    }
}

/// Takes into play what can be read of a save list, as a start does, while the list as written stays.
void PlayWith(const std::string& list) {
    constexpr std::string_view listKey = "CollectionN";
    std::string written = engine::Preferences::GetString(listKey);
    engine::Preferences::SetString(listKey, list);
    trovelle::SaveManager::RestartCollection();
    engine::Preferences::SetString(listKey, std::move(written));
}

/// Makes the changes to variables of a cheat one by one, keeping those that can be made, as a reader that
/// never puts back what it did before a change that fails would.
void ChangeWhatCan(const std::string& cheat) {
    const auto json = engine::Json::TryParse(cheat);
    const engine::Json* changes = json && json->IsObject() ? json->Find("Variables") : nullptr;
    if (!changes || !changes->IsArray()) {
        return;
    }
    for (const engine::Json& change : changes->Items()) {
        try {
            const engine::Json one = engine::Json::Object({{"Variables", engine::Json::Array({change})}});
            trovelle::SaveManager::JSONAssimilation(one.Dump());
        } catch (const std::exception&) {
            // The change that cannot be made is left out, and the next is tried.
        }
    }
}

/// Dies the first time that a life that began on a played save gets here.
void DieOnceInTheMiddle() {
    const std::filesystem::path died = keptFolder / "torn-died";
    if (playedBefore && !std::filesystem::exists(died)) {
        std::ofstream{died};
        std::raise(SIGKILL);
    }
}

/// Writes the commit to the kept save as two commits, so that a death in between leaves it half written. Lest
/// the kills have to be lucky to land there, the first life on a played save dies there once, as a phone
/// might kill it.
void WriteInHalves(const engine::PreferenceStore::Values& values, const std::set<std::string>& keys) {
    mirroring = true;
    if (!keptStore) {
        keptStore = std::make_unique<engine::PreferenceStore>(keptFolder / "preferences.db");
    }
    std::size_t index = 0;
    for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
            keptStore->Set(key, found->second);
        } else {
            keptStore->Erase(key);
        }
        if (++index == keys.size() / 2) {
            keptStore->Commit();
            DieOnceInTheMiddle();
        }
    }
    keptStore->Commit();
    mirroring = false;
}

} // namespace

bool Is(std::string_view name) {
    return Named() == name;
}

std::filesystem::path PlayedFolder(const std::filesystem::path& data) {
    if (!Is("unsaved") && !Is("background") && !Is("lag") && !Is("torn")) {
        return data;
    }
    // Inside the data folder, so that whoever throws the data away throws the copy away with it.
    keptFolder = data;
    playedBefore = std::filesystem::exists(data / "preferences.db");
    playedFolder = data / "unsaved";
    std::filesystem::remove_all(playedFolder);
    std::filesystem::create_directories(playedFolder);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), playedFolder / entry.path().filename());
        }
    }
    return playedFolder;
}

void OnStart() {
    state = {};
    if (!Named().empty()) {
        engine::Log::Info("The driver plays a game with the sabotage \"{}\"", Named());
    }
    // Not a word of what the start sets aside.
    if (Is("quiet")) {
        engine::Log::SetPrintLevel(engine::LogLevel::Fault);
    }
}

void OnStarted() {
    while (Is("hang")) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const char* const coins = "Inventory_Currency:Inventory_Currency_soft_currency01";
    if (Is("forget")) {
        trovelle::SaveManager::SetPersistentVariable(coins, 0);
    }
    if (Is("bonus")) {
        const trovelle::VariableBase* variable = trovelle::SaveManager::GetPersistentVariableBase(coins);
        const int had = variable ? engine::ParseInt(variable->Value()).value_or(0) : 0;
        trovelle::SaveManager::SetPersistentVariable(coins, had + bonusCoins);
    }
    if (Is("careless") || Is("quiet")) {
        ForgetDamage();
    }
    if (Is("wipe")) {
        WipeAfterDamagedList();
    }
    RewriteAtStart();
}

void OnQuit() {
    // The torn save is written at each commit, and is open.
    if (!playedFolder.empty() && !Is("torn")) {
        std::filesystem::copy_file(playedFolder / "preferences.db", keptFolder / "preferences.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

void OnPaused() {
    // The game has written everything on going to the background, so the copy is whole.
    if (Is("background") || Is("lag")) {
        OnQuit();
    }
}

bool IsGamesCommit() {
    return !mirroring;
}

void OnCommit(engine::PreferenceStore::CommitStage stage, const engine::PreferenceStore::Values& values,
              const std::set<std::string>& keys) {
    // Before this commit, the copy holds the last one whole.
    if (Is("lag") && stage == engine::PreferenceStore::CommitStage::Writing) {
        OnQuit();
    }
    if (Is("torn") && stage == engine::PreferenceStore::CommitStage::Writing) {
        WriteInHalves(values, keys);
    }
}

void OnRandomGesture() {
    ++state.gestures;
    // A clean quit that no one asked for: the game is gone as surely as after a crash, only quietly.
    if (state.gestures == crashGesture && Is("vanish")) {
        engine::Runtime::RequestQuit();
    }
    if (state.gestures == crashGesture && Is("crash")) {
        std::raise(SIGSEGV);
    }
}

void OnRandomPlayEnded() {
    state.numb = Is("numb");
    state.numbBelowTop = Is("numbworld");
    if (!NumbButton().empty()) {
        DeadenButton(NumbButton());
    }
    if (Is("stuck")) {
        state.stuck = true;
        LockHud();
    }
}

bool Lets(const engine::WindowEvent& event) {
    if (state.stuck && event.kind == Kind::KeyDown && event.text == "Escape") {
        engine::Runtime::RequestQuit();
        return false;
    }
    // The top strip holds the HUD's settings button, which alone would not show this fault.
    constexpr float topShare = 0.15f;
    const float topStrip = (1.f - topShare) * static_cast<float>(engine::Screen::Height());
    if (state.numbBelowTop && IsTouch(event) && event.position.y < topStrip) {
        return false;
    }
    return !((state.numb || state.stuck) && IsTouch(event));
}

bool Read(const Reader& reader, const std::string& text) {
    while (Is("hang")) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (Is("hollow")) {
        return true;
    }
    if (!Is("mute")) {
        return reader(text);
    }
    // Not a word of what it refuses: neither to whoever reads the log nor on the terminal.
    engine::Log::Sink sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const engine::LogLevel printed = engine::Log::SetPrintLevel(engine::LogLevel::Fault);
    const bool taken = reader(text);
    engine::Log::SetPrintLevel(printed);
    engine::Log::SetSink(std::move(sink));
    return taken;
}

bool RestoreBackup(const std::string& backup) {
    const bool taken =
        Read([](const std::string& text) { return trovelle::SaveManager::RestoreBackup(text); }, backup);
    if (!taken && Is("partial")) {
        PlayWith(backup);
    }
    return taken;
}

bool RedeemCheat(const std::string& cheat, const std::string& name) {
    const int uses = trovelle::CheatsManager::GetCheatUses(name);
    const auto redeem = [&name](const std::string& text) {
        trovelle::CheatsManager::RedeemJSONCheats(text, name);
        return true;
    };
    Read(redeem, cheat);
    const bool counted = trovelle::CheatsManager::GetCheatUses(name) > uses;
    if (!counted && Is("partial")) {
        ChangeWhatCan(cheat);
    }
    return counted;
}

void StopMacro(const std::function<void()>& stop) {
    if (!Is("endless")) {
        stop();
    }
}

} // namespace driver::Sabotage
