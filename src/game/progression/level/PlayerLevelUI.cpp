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
    co_await engine::Until(MayCelebrate);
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
        const auto screen = MirelGameManager::MainHud()->CallModalPopupWithName("PlayerLevelUpBFD", false);
        screen.As<PlayerLevelUpPopup>()->SetPlayerLevel(level);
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
