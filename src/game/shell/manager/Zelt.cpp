#include "game/shell/manager/Zelt.hpp"

#include "engine/Describe.hpp"
#include "game/AppInfo.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"

namespace trovelle {
namespace {

void FlushSave() {
    if (SaveController::Dirty()) {
        SaveManager::Serialize();
    }
}

} // namespace

DESCRIBE(Zelt, Component) {}

void Zelt::Start() {
    Log::Info("{}", AppInfo::Version());
    // TODO(PopupNavigationController): Init, or warn that it is not set.
    // TODO(ToolAudioManager): Init, if there is one.
    // TODO(CheatsManager): Init.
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
