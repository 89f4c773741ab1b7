/*
 * Has the player restore one lost element of the first room, then saves the room. Play picks the
 * element, and ShowRestoreTutorial points at it and waits until it is gone. Accepting the reward
 * is a separate task, spawned by the element's own unlock event.
 */
#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/house/compacts/elements/CompactUnlockablesManager.hpp"
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {
namespace {

constexpr Vec2 elementWindow{250, 290};
constexpr Vec2 acceptWindow{250, 260};
constexpr Vec2 overElement{0.25f, 0.75f};

} // namespace

/// The fifth step. The player brings back the first of the room's lost furniture.
class RestorationTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        ShowProgress();
        MirelGameManager::CurrencyController()->SetLevel(1);
        // When this is false no stage is set, and the characters stay where they already are.
        if (co_await Initialised()) {
            SetStage();
        }
        co_await engine::Seconds(1.5);
        QoAnalytics::SendTutorialEvent("Tutorial_Start_Restoration");
        co_await Talk("Init");

        const auto compact = FirstRoom()->GetComponent<CompactUnlockablesManager>();
        const auto elements = compact->UnlockablesElements();
        // The first ready element in the manager's order is taken. If none is ready, the step logs
        // an error and still runs on to Finish, so the player is not left stuck.
        if (const auto ready =
                engine::FirstOrEmpty(elements, [](auto each) { return each->ReadyToUnlock(); })) {
            co_await ShowRestoreTutorial(ready);
        } else {
            Log::Error("FAIL TO FIND ANY ELEMENT TO UNLOCK");
        }
        co_await engine::Seconds(1);
        co_await Talk("EndRestoring");

        QoAnalytics::SendTutorialEvent("Tutorial_Restoration_Finished");
        // A compact saves nothing before this step is finished.
        Finish();
        compact->RoomLayout()->SavePlaceables();
        compact->SaveProgress();
    }

    static void ShowProgress() {
        ShowCounters();
        Hud().StoresButton()->SetActive(true);
        Hud().DecorationButton()->SetActive(true);
    }

    Task<> ShowRestoreTutorial(Ref<UnlockableElementGrid> unlockable) {
        // Both handlers are in place before the hand invites a tap, so neither event can be
        // missed.
        unlockable->onStartUnlock.Add(tutorialController, &MirelTutorialController::TurnOffHand);
        unlockable->onUnlock.Add(this, [this](Ref<UnlockedItemsMirelBFD> popup) {
            // Spawned because this handler cannot await, so the acceptance runs alongside the wait
            // below, which ends with the element and not with the popup.
            Spawn(AskToAccept(popup, 2, Hand::Down, acceptWindow));
        });
        tutorialController->PointAt(Hand::Down, unlockable->GetNode(), overElement, elementWindow);
        // The real furniture takes its place.
        co_await engine::While([unlockable] { return bool(unlockable); });
        ShowProgress();
        LookAtStage(0.5f);
    }

    DESCRIBED(RestorationTutorialBlock);
};

DESCRIBE(RestorationTutorialBlock, MirelTutorialBlock) {}

} // namespace trovelle
