/*
 * Gathers the game manager's general helpers: delayed callbacks, adverts, narrative activities and
 * the loading of templates by key. The delayed callbacks run as routines on the game manager
 * rather than on whoever asked. WaitInitilized depends on the ReadyInitialized flag, which
 * start-up and zone switches lower and raise, while DESCRIBE registers some of the methods under
 * their names.
 */
#include "game/shell/manager/MirelGameManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneRootObject.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

Task<> WaitingSeconds(float duration, Callback<> onComplate) {
    co_await engine::Seconds(duration);
    onComplate();
}

Task<> WaitInit(float delay, Callback<> onInitilize) {
    // The flag's state is tested, not a change of it, so a caller that comes after start-up is
    // served as well; one that comes during a zone switch waits for the new zone's managers.
    co_await engine::Until([] { return *MirelGameManager::ReadyInitialized; });
    // A delay of zero or less calls back as soon as the flag is up.
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    onInitilize();
}

} // namespace

DESCRIBE(MirelGameManager, NGameManager) {
    type.Method("ChangeZone", &MirelGameManager::ChangeZone);
    type.Method("ChangeMainMusic", &MirelGameManager::ChangeMainMusic);
    type.Method("ChangeActivity", &MirelGameManager::ChangeActivity);
    type.Method("ChangePinchable", &MirelGameManager::ChangePinchable);
    type.Method("RunTestCommand", &MirelGameManager::RunTestCommand);
}

bool MirelGameManager::HasInternetConnection() {
    return engine::Device::IsOnline();
}

void MirelGameManager::TrySeeAd(Callback<const PlacementReward*, bool> onFinished,
                                const std::string& placement) {
    const auto ads = Zelt::Ads();
    if (ads && ads->IsAdAvaible() && HasInternetConnection()) {
        // The callback is moved away here, so the return below is needed: the code after it would
        // call a moved-from one.
        ads->ShowVideoAd(std::move(onFinished), placement);
        return;
    }
    MainHud()->OpenCofirmationPopup("UI_Error", "UI_NoAds", "GenericOk", "", {}, {})->SetOnlyAcceptButton();
    onFinished(nullptr, false);
}

// Spawned, because a manager that wakes in the same scene may ask before this node is active.
engine::Routine MirelGameManager::WaitToSeconds(float duration, Callback<> onComplate) {
    return Instance()->Spawn(WaitingSeconds(duration, std::move(onComplate)));
}

void MirelGameManager::WaitInitilized(float delay, Callback<> onInitilize) {
    Instance()->Spawn(WaitInit(delay, std::move(onInitilize)));
}

void MirelGameManager::ChangeActivity(int sceneId) {
    const auto scene = NActivityDatabase::GetSceneById(sceneId);
    // Checked before the old activity is destroyed, so an unknown id leaves the present one
    // standing.
    if (!scene || scene->SceneRootObjects().empty()) {
        Log::Error("Scene with id {} not found.", sceneId);
        return;
    }
    if (currentActivity) {
        currentActivity->GetNode().Destroy();
    }
    currentActivity = engine::Instantiate(scene->SceneRootObjects().front().Load());
}

void MirelGameManager::ChangePinchable() {
    CameraController()->SetIsPinching(!CameraController()->IsPinching());
}

void MirelGameManager::RunTestCommand() {
    Log::Info("Run test command");
}

// The batch is taken by value, because a reference parameter of a coroutine could dangle while it
// is suspended. A key without a template is only logged, so it does not stop the others.
Task<> MirelGameManager::LoadBatchAsync(std::vector<std::string> batch) {
    std::vector<Task<>> loads;
    for (const std::string& key : batch) {
        loads.push_back(LoadAdressableAsync(key));
    }
    co_await engine::WhenAll(std::move(loads));
}

Task<> MirelGameManager::LoadAdressableAsync(std::string key) {
    if (const auto original = co_await engine::Assets::LoadAsync<Node>(key)) {
        engine::Instantiate(original);
    } else {
        Log::Error("There is no template {}", key);
    }
}

} // namespace trovelle
