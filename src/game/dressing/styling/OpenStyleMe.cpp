/*
 * Holds a conversation at one command while the styling popup is open. OnEnter starts a routine
 * that waits, opens the popup and hands it the steps and the neighbour, and the popup's finish
 * event then lets the conversation continue.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/dressing/styling/StyleMePopup.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Lets the player choose a neighbour's clothes, and goes on when that screen is closed.
class OpenStyleMe : public engine::Command {
    void OnEnter() override { Spawn(OpeningStyle(variableNeighborID.Value())); }

    // The id is taken by value, so the coroutine owns its copy across the wait.
    Task<> OpeningStyle(std::string neighborID) {
        constexpr float delaySeconds = 0.25f;
        co_await engine::Seconds(delaySeconds);
        const auto popup =
            MirelGameManager::MainHud()->CallModalPopupWithName("StyleMePopup", true).As<StyleMePopup>();
        // StepStyles is copied here, so the command keeps its own list.
        popup->InitStyleMe(StepStyles, neighborID);
        popup->onFinishStyle.Add(this, &OpenStyleMe::OnFinishStyle);
    }

    void OnFinishStyle() { Continue(); }

    std::vector<StepsStyle> StepStyles;
    engine::TextSource variableNeighborID;

    DESCRIBED(OpenStyleMe);
};

DESCRIBE(OpenStyleMe, engine::Command) {
    type.Field("StepStyles", &OpenStyleMe::StepStyles).Required();
    type.Field("variableNeighborID", &OpenStyleMe::variableNeighborID);
}

} // namespace trovelle
