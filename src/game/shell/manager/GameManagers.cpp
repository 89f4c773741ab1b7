/*
 * Gives other code one place from which to reach the scene's managers. Nearly every method passes
 * a type to OneInScene and returns what it finds, so how a manager is found is settled there; the
 * main canvas is looked up by its node's name instead. The methods store nothing themselves, so
 * each call asks again.
 */
#include "engine/ui/Canvas.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/currency/StoreManager.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/neighbours/visitors/AdCharactersManager.hpp"
#include "game/phone/mailbox/MailBoxManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/daily/DailyRewardsManager.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/grid/TileBaseManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/sessions/SessionsManager.hpp"
#include "game/shell/town/DayNightCycleManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

Ref<MirelGameManager> MirelGameManager::Instance() {
    return OneInScene<MirelGameManager>();
}

Ref<engine::Canvas> MirelGameManager::MainCanvas() {
    // The node is found by this exact name, so renaming it in the scene makes the result null. It
    // is also null when the node has no Canvas.
    const auto node = engine::Scenes::FindNode("MainCanvas");
    return node ? node->GetComponent<engine::Canvas>() : nullptr;
}

Ref<AdCharactersManager> MirelGameManager::AdCharactersManager() {
    // The method hides the type of the same name within the class, so the type is written with its
    // namespace. The return type stands before the class's scope is entered and needs none.
    return OneInScene<trovelle::AdCharactersManager>();
}

Ref<BalanceManager> MirelGameManager::BalanceManager() {
    return OneInScene<trovelle::BalanceManager>();
}

Ref<CameraController> MirelGameManager::CameraController() {
    return OneInScene<trovelle::CameraController>();
}

Ref<CompactZonesManager> MirelGameManager::CompactZonesManager() {
    return OneInScene<trovelle::CompactZonesManager>();
}

Ref<CurrencyController> MirelGameManager::CurrencyController() {
    return OneInScene<trovelle::CurrencyController>();
}

Ref<DailyRewardsManager> MirelGameManager::DailyRewardManager() {
    // The method's name differs from the type's, which is therefore not hidden and can be written
    // without the namespace.
    return OneInScene<DailyRewardsManager>();
}

Ref<DayNightCycleManager> MirelGameManager::DayNightCycleManager() {
    return OneInScene<trovelle::DayNightCycleManager>();
}

Ref<DecorationManager> MirelGameManager::DecorationManager() {
    return OneInScene<trovelle::DecorationManager>();
}

Ref<DressingDatabaseManager> MirelGameManager::DressingDatabaseManager() {
    return OneInScene<trovelle::DressingDatabaseManager>();
}

Ref<MailBoxManager> MirelGameManager::MailboxManager() {
    // The method spells "Mailbox" and the type "MailBox", so here too the type is not hidden.
    return OneInScene<MailBoxManager>();
}

Ref<NeighborhoodsManager> MirelGameManager::NeighborhoodManager() {
    return OneInScene<NeighborhoodsManager>();
}

Ref<ParticlesManager> MirelGameManager::ParticlesManager() {
    return OneInScene<trovelle::ParticlesManager>();
}

Ref<ProgressPassManager> MirelGameManager::ProgressPassManager() {
    return OneInScene<trovelle::ProgressPassManager>();
}

Ref<QuestManager> MirelGameManager::QuestManager() {
    return OneInScene<trovelle::QuestManager>();
}

Ref<SessionsManager> MirelGameManager::SessionsManager() {
    return OneInScene<trovelle::SessionsManager>();
}

Ref<StoreManager> MirelGameManager::StoreManager() {
    return OneInScene<trovelle::StoreManager>();
}

Ref<TileBaseManager> MirelGameManager::TileBaseManager() {
    return OneInScene<trovelle::TileBaseManager>();
}

Ref<MirelTutorialController> MirelGameManager::TutorialController() {
    // Giving this method the type's full name would hide the type here and call for the namespace.
    return OneInScene<MirelTutorialController>();
}

Ref<VibrationsManager> MirelGameManager::VibrationsManager() {
    return OneInScene<trovelle::VibrationsManager>();
}

} // namespace trovelle
