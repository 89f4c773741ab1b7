/*
 * Collects the tool managers once, on waking, and sets each of them up; one that appears later is
 * neither set up here nor found by GetManager.
 */
#include "game/shell/manager/ZeltManager.hpp"

#include "engine/Describe.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(ZeltManager, Component) {}

Ref<ZeltManager> ZeltManager::Instance() {
    return OneInScene<ZeltManager>();
}

void ZeltManager::Awake() {
    managers = engine::FindAllInScene<ZeltToolManager>();
    for (const auto& manager : managers) {
        Log::Info("{}", manager->DebugName());
        manager->Init();
    }
    GetNode().KeepAcrossScenes();
}

} // namespace trovelle
