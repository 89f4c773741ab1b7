/*
 * Starts the framework's services and writes unsaved changes when the application loses focus,
 * pauses or quits. Start skips any of its four services that the scenes lack, and only a missing
 * popup controller is worth a warning.
 */
#include "game/shell/manager/Zelt.hpp"

#include "engine/Describe.hpp"
#include "game/AppInfo.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"

namespace trovelle {
namespace {

void FlushSave() {
    // Losing focus, pausing and quitting may follow each other closely, so the save is written
    // only if something is marked as changed.
    if (SaveController::Dirty()) {
        SaveManager::Serialize();
    }
}

} // namespace

DESCRIBE(Zelt, Component) {}

void Zelt::Start() {
    Log::Info("{}", AppInfo::Version());
    if (const auto screens = PopUp()) {
        screens->Init();
    } else {
        Log::Warning("<color=red>ZELT: PopupNavigationController not set on Zelt prefab.</color>");
    }
    if (const auto audio = AudioManager()) {
        audio->Init();
    }
    if (const auto cheats = CheatsManager()) {
        cheats->Init();
    }
    if (const auto ads = Ads()) {
        ads->Init();
    }
}

void Zelt::OnApplicationFocus(bool focused) {
    if (!focused) {
        FlushSave();
    }
}

void Zelt::OnApplicationPause(bool paused) {
    if (paused) {
        FlushSave();
    }
}

void Zelt::OnApplicationQuit() {
    FlushSave();
}

} // namespace trovelle
