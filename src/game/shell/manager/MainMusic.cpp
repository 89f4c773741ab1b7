#include "engine/scene/Time.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr double secondsBetweenChanges = 0.5;

} // namespace

void MirelGameManager::PlayMusic() {
    // TODO(ToolAudioManager): loop "Loop_MainTheme_Test", or "Trovelle_Tutorial" until the tutorial has
    // ended.
}

void MirelGameManager::ChangeMainMusic(const std::string& name) {
    Spawn(ChangingMusic(name, musicChange.Renew()));
}

Task<> MirelGameManager::ChangingMusic(std::string name, engine::CancellationToken token) {
    if (engine::Time::Now() - previousChange <= secondsBetweenChanges) {
        co_await engine::Seconds(secondsBetweenChanges);
    }
    if (token.IsCancelled()) {
        Log::Info("Music change to '{}' was canceled", name);
        co_return;
    }
    // TODO(ToolAudioManager): stop that music if it plays, loop it anew, and keep its id in currentMainMusic.
    previousChange = engine::Time::Now();
}

} // namespace trovelle
