/*
 * Picks the opening tune and swaps the looping main music on request. ChangeMainMusic renews the
 * token each time, so an earlier request that is still waiting gives up.
 */
#include "engine/scene/Time.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double secondsBetweenChanges = 0.5;

} // namespace

void MirelGameManager::PlayMusic() {
    const char* tune =
        MirelTutorialController::AllBlocksFinished() ? "Loop_MainTheme_Test" : "Trovelle_Tutorial";
    currentMainMusic = Zelt::AudioManager()->PlaySoundWithLoopByName(tune);
}

void MirelGameManager::ChangeMainMusic(const std::string& name) {
    Spawn(ChangingMusic(name, musicChange.Renew()));
}

Task<> MirelGameManager::ChangingMusic(std::string name, engine::CancellationToken token) {
    // After a change at 10.0 s, a request at 10.2 waits until 10.7; another at 10.4 cancels it and
    // plays at 10.9. PlayMusic leaves previousChange alone, so its tune causes no such wait.
    if (engine::Time::Now() - previousChange <= secondsBetweenChanges) {
        co_await engine::Seconds(secondsBetweenChanges);
    }
    if (token.IsCancelled()) {
        Log::Info("Music change to '{}' was canceled", name);
        co_return;
    }
    Zelt::AudioManager()->StopCurrentAudioPlaying(name);
    currentMainMusic = Zelt::AudioManager()->PlaySoundWithLoopByName(name);
    previousChange = engine::Time::Now();
}

} // namespace trovelle
