/*
 * Sets the frame rate and prepares the scene catalogue on waking, then hands requests by id to
 * NSceneManager. CheckForSceneReload is a poll: it starts a reload once the seed's time is up.
 */
#include "game/narrative/scenes/NGameManager.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/narrative/state/ActivitySeed.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

constexpr int framesPerSecond = 60;

} // namespace

DESCRIBE(NGameManager, Component) {
    type.Method("LoadSceneByID", &NGameManager::LoadSceneByID);
}

Ref<NGameManager> NGameManager::Instance() {
    return OneInScene<NGameManager>();
}

void NGameManager::Awake() {
    engine::Runtime::SetTargetFrameRate(framesPerSecond);
    NSceneManager::Initialize();
}

void NGameManager::LoadSceneByID(int id) {
    NSceneManager::ChangeToScene(id);
}

bool NGameManager::CheckForSceneReload() {
    // Initialized has to be asked first, because LeftTimeForGeneration goes through
    // ActivitySeed::Block, which throws while there is no block.
    const bool isDue =
        ActivitySeed::Initialized() && ActivitySeed::LeftTimeForGeneration() == engine::TimeSpan::Zero();
    if (isDue) {
        NSceneManager::ReloadCurrentScene();
    }
    return isDue;
}

} // namespace trovelle
