#include "engine/Describe.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/dressing/wardrobe/DressingPopUp.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {
namespace {

constexpr size_t taughtTab = 2;
/// The first cell takes the outfit off.
constexpr int taughtCell = 1;
/// Trovelle's first real favour, asked for as the look is put on, so that it is there before the farewell.
constexpr std::string_view firstFavour = "Mirel_Restore_001";
// The lit windows around what the player is shown, in the canvas's units.
constexpr Vec2 dressButtonWindow{250, 280};
constexpr Vec2 tabWindow{250, 280};
constexpr Vec2 cellWindow{171, 171};
constexpr Vec2 wearWindow{200, 200};

} // namespace

/// The seventh step. The player tries on an outfit in the wardrobe.
class DressingTutorial : public MirelTutorialBlock {
    Task<> Play() override {
        if (co_await Initialised()) {
            SetStage();
            co_await engine::Seconds(1);
        }
        co_await engine::Seconds(0.5);
        Mirel()->activityController()->SetAnimation("ActivityThrilled");
        QoAnalytics::SendTutorialEvent("Tutorial_Start_Wardrove");
        LookAtStage(0.5f);
        co_await Talk("Init");
        co_await engine::Seconds(1);

        co_await AskToTapOnHud(Hud().DressingButton(), dressButtonWindow);
        QoAnalytics::SendTutorialEvent("Tutorial_Open_Wardrove");
        const auto wardrobe = Hud().CurrentDressingPopup();
        co_await AskForCategory(wardrobe);
        co_await AskForDress(wardrobe);
        co_await AskToWear(wardrobe);

        QoAnalytics::SendTutorialEvent("Tutorial_End_Wardrove");
        Finish();
        MirelGameManager::Instance()->ChangeMainMusic("Loop_MainTheme_Test");
    }

    Task<> AskForCategory(Ref<DressingPopUp> wardrobe) {
        Hud().TurnOnBlockScreen();
        co_await engine::Seconds(1.5);
        Hud().TurnOnOverlayScreen();
        wardrobe->ChangeCanvasOrderJacketItem();
        co_await AskToTap(Hand::Select, wardrobe->DisplaysTypes().at(taughtTab).button, tabWindow);
        wardrobe->ReturnJacketItemNormal();
    }

    Task<> AskForDress(Ref<DressingPopUp> wardrobe) {
        co_await engine::Seconds(1);
        const Ref<Node> cell = wardrobe->GetDressingItem(taughtCell)->GetNode();
        QoAnalytics::SendTutorialEvent("Tutorial_Clothing_Claim");
        tutorialController->SetButtonFront(cell);
        co_await AskToTap(Hand::Select, cell->GetComponent<engine::Button>(), cellWindow);
        tutorialController->SetButtonBack(cell);
    }

    Task<> AskToWear(Ref<DressingPopUp> wardrobe) {
        // Undimmed for a moment, so that the new look can be admired.
        Hud().TurnOnBlockScreen();
        co_await engine::Seconds(1.5);
        Hud().TurnOnOverlayScreen();
        Mirel()->LoadBehaviourByID(std::string(firstFavour), true);
        MirelGameManager::NeighborsManager()->ReloadNeighborsBehaviours();
        co_await engine::Seconds(0.5);
        QoAnalytics::SendTutorialEvent("Tutorial_Clothing_Dressed");
        wardrobe->ChangeCanvasBackButton();
        co_await AskToTap(Hand::Select, wardrobe->AcceptButton(), wearWindow);
        Hud().TurnOffBlockScreen();
    }

    DESCRIBED(DressingTutorial);
};

DESCRIBE(DressingTutorial, MirelTutorialBlock) {}

} // namespace trovelle
