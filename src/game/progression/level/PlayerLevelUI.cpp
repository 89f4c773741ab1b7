#include "game/progression/level/PlayerLevelUI.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/progression/level/PlayerLevelUpPopup.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

// About the time that the flying icons take to arrive.
constexpr float fillDelaySeconds = 0.5f;
/// How long the player has been in free play before a level passed outside the bar is shown.
constexpr float settleSeconds = 1.5f;

CurrencyController& Currencies() {
    return *MirelGameManager::CurrencyController();
}

int Experience() {
    return Currencies().Experience()->Amount();
}

// One reward at a time, so that several levels are seen in their order.
bool MayCelebrate() {
    return *MirelGameManager::ReadyInitialized && !Zelt::PopUp()->Top().As<RewardPopup>();
}

// A level passed outside the bar is shown in free play, over nothing else that the player is busy with.
bool PlayerIsFree() {
    const auto hud = MirelGameManager::MainHud();
    const auto manager = MirelGameManager::Instance();
    const auto screens = Zelt::PopUp();
    return *MirelGameManager::ReadyInitialized && MirelTutorialController::AllBlocksFinished() && hud &&
           hud->IsShown() && !(screens && screens->IsAnyPopupOpen()) && manager && !manager->IsChangingZone();
}

void ShowLevelUp(int level) {
    const auto screen = MirelGameManager::MainHud()->CallModalPopupWithName("PlayerLevelUpBFD", false);
    if (const auto popup = screen.As<PlayerLevelUpPopup>()) {
        popup->SetPlayerLevel(level);
    }
}

} // namespace

DESCRIBE(PlayerLevelUI, Component) {
    type.Field("imgFill", &PlayerLevelUI::imgFill).Required();
    type.Field("xpText", &PlayerLevelUI::xpText).Required();
    type.Field("fillDuration", &PlayerLevelUI::fillDuration);
}

void PlayerLevelUI::Start() {
    Currencies().AddListener({this, &PlayerLevelUI::UpdateAnimation});
    Currencies().onLevelUp.Add(this, &PlayerLevelUI::Draw);
    currentExp = Experience();
    Draw();
    // Also while the bar is hidden with the rest of the HUD, which is when such a level is raised.
    Spawn(CelebrateOwed());
}

void PlayerLevelUI::CelebrateRaise(int fromLevel, int toLevel) {
    // As for the bar: the opening tutorial shows its own level-up and no other.
    if (!MirelTutorialController::AllBlocksFinished()) {
        return;
    }
    for (int level = fromLevel; level < toLevel; ++level) {
        owedLevels->push_back(level);
    }
}

// The moment after a screen closes is often the moment before a talk or a reward that follows at once: it
// waits until the player has been free for a while.
Task<> PlayerLevelUI::CelebrateOwed() {
    while (true) {
        co_await engine::Until([] { return !owedLevels->empty(); });
        float freeSeconds = 0;
        while (freeSeconds < settleSeconds) {
            co_await engine::NextFrame();
            const bool free = IsActiveAndEnabled() && PlayerIsFree() && !owedLevels->empty();
            freeSeconds = free ? freeSeconds + engine::Time::Delta() : 0;
        }
        const int level = owedLevels->front();
        owedLevels->pop_front();
        ShowLevelUp(level);
    }
}

void PlayerLevelUI::UpdateUI() {
    currentExp = Experience();
    UpdatePlayerLevelUI();
}

void PlayerLevelUI::UpdateAnimation() {
    if (IsActiveAndEnabled()) {
        fillAnimation.Stop();
        fillAnimation = StartRoutine(FillAnimator());
    }
}

// A level-up writes the experience, which starts this anew for whatever is left over.
Task<> PlayerLevelUI::FillAnimator() {
    co_await engine::Seconds(fillDelaySeconds);
    // A level passed earlier comes before one that this fill brings.
    co_await engine::Until([] { return MayCelebrate() && owedLevels->empty(); });
    const int start = currentExp;
    for (float time = 0; time < fillDuration; time += engine::Time::Delta()) {
        currentExp = start + static_cast<int>(static_cast<float>(Experience() - start) * time / fillDuration);
        if (UpdatePlayerLevelUI()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
    UpdateUI();
}

bool PlayerLevelUI::UpdatePlayerLevelUI() {
    // The saved amount counts too, since a second bar may just have spent it.
    const bool passed = Currencies().Level() < Currencies().MaxLevel() &&
                        std::min(currentExp, Experience()) >= Currencies().CurrentExpPerLevel();
    if (passed) {
        LevelUp();
    }
    Draw();
    return passed;
}

void PlayerLevelUI::LevelUp() {
    const int level = Currencies().Level();
    if (MirelTutorialController::AllBlocksFinished()) {
        ShowLevelUp(level);
    }
    currentExp = 0;
    Currencies().Experience()->SetAmount(Experience() - Currencies().CurrentExpPerLevel());
    Currencies().SetLevel(level + 1);
}

void PlayerLevelUI::Draw() {
    const bool atTheTop = Currencies().Level() >= Currencies().MaxLevel();
    imgFill->SetFillAmount(atTheTop ? 1
                                    : static_cast<float>(currentExp) /
                                          static_cast<float>(Currencies().CurrentExpPerLevel()));
    xpText->SetText(std::to_string(Currencies().Level()));
}

} // namespace trovelle
