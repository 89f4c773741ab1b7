/*
 * Runs the room-cleaning step as one coroutine: it zeroes the balances, has the player tap the
 * first room open, brings both characters inside and then offers the trash one piece at a time.
 * The pieces and the step meet in cleanIndex, which a piece's callback raises and the cleaning
 * loop waits on. Trash and trashPositions run in parallel, so the spot where a piece lay also
 * decides which hidden element appears once it is gone. A reward screen, filled from the described
 * fields, must be accepted before the step finishes.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/house/compacts/elements/CompactUnlockablesManager.hpp"
#include "game/house/compacts/elements/UnlockableElementGrid.hpp"
#include "game/pickups/litter/RewardTapable.hpp"
#include "game/pickups/litter/WorldCollectable.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {
namespace {

constexpr Vec2 houseWindow{300, 300};
constexpr Vec2 pickupWindow{250, 280};
constexpr Vec2 acceptWindow{250, 280};
constexpr Vec2 hudButtonWindow{250, 280};
constexpr Vec2 abovePickup{0, 0.3f};
constexpr double openingSeconds = 8;
/// How far a piece of trash may lie from the element that it hides.
constexpr float revealDistance = 1;

} // namespace

/// The third step. The player opens the first room and cleans it, which uncovers its lost furniture.
class DecorationTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        const auto currencies = MirelGameManager::CurrencyController();
        // Balances left by an earlier run are wiped here, so a replay starts from the same zero.
        for (const auto type :
             {CurrencyType::Exp, CurrencyType::SoftCurrency01, CurrencyType::HardCurrency01}) {
            currencies->GetCurrency(type)->SetAmount(0);
        }
        currencies->SetLevel(0);
        co_await Initialised();
        co_await OpeningSetAnimation();
        co_await JumpInside();
        QoAnalytics::SendTutorialEvent("Tutorial_First_Set_Open");
        co_await Talk("Init");
        co_await engine::Seconds(1);
        co_await StartCleanTask();
        co_await engine::Seconds(1);
        co_await Talk("FinishTask");
        co_await EndTaskReward();
        QoAnalytics::SendTutorialEvent("Tutorial_Finish_Task");
        Finish();
    }

    Task<> OpeningSetAnimation() {
        const auto room = FirstRoom();
        room->LayoutConfig()->ResetRoom();
        room->ToggleOpenSet(false, false);
        room->SetCompactReadyOpen();
        SetStage();
        co_await engine::Seconds(1.5);

        co_await AskToTouch(Hand::Down, tapPoint, houseWindow);
        PlaySound(SFX_TapSet);
        room->ClosedTap();
        co_await engine::Seconds(0.25);

        // The trash is laid and the elements are hidden while the room is still shut, so that the
        // opening below already shows it littered and bare.
        GenerateTrashTutorial();
        for (const auto element : Elements()) {
            element->SetActive(false);
        }
        room->ToggleOpenSet(true, true);
        // A fixed wait, not tied to the end of the opening: if that grows longer, openingSeconds
        // has to grow with it.
        co_await engine::Seconds(openingSeconds);
    }

    Task<> JumpInside() {
        Camera().Focus(tutorialCenterDeco->Position(), 0.25f);
        // What is stored is the marker less the offset to the feet, whereas the jump below goes to
        // the marker itself.
        PlayerAvatarDragController::AvatarData().SetPosition(Vec2(playerInside->Position()) -
                                                             CharacterDragingController::toFeet);
        // Spawned rather than awaited, so both jumps run side by side; the step goes on after one
        // second, whether or not they have ended.
        Spawn(Jump(Mirel(), mirelInside->Position(), 2, 0.5f));
        Spawn(Jump(Avatar(), playerInside->Position(), 2, 0.5f));
        co_await engine::Seconds(1);
    }

    // Makes one piece for each entry of Trash and puts it at the position with the same index.
    // Spare positions are ignored, but too few make at() throw.
    void GenerateTrashTutorial() {
        const auto floor = FirstRoom()->EditableFloors().at(0)->Pleaceables();
        for (size_t i = 0; i < Trash.size(); ++i) {
            const Vec3 position = trashPositions.at(i)->Position();
            const auto piece = engine::Instantiate(Trash[i], floor);
            const TrashSpot spot{.Postion = position, .Sorting = Scenery::SortingOrderAt(position.y)};
            // The callback is the only thing that raises cleanIndex, by one for each piece.
            piece->SpawnTrash(std::make_shared<TrashSpot>(spot), {this, [this] { ++cleanIndex; }});
            // Pieces stay untouchable until StartCleanTask reaches them. This keeps the cleaning
            // in list order, which lets a plain count serve as an index.
            piece->ToggleInteraction(false);
            worldCollectables.push_back(piece);
        }
    }

    // Leads the player through the pieces in order. With three pieces, the first is enabled at
    // cleanIndex 0, its callback makes that 1, and the wait for a value above 0 ends; after the
    // third the count is 3 and the loop stops. With no pieces it ends at once.
    Task<> StartCleanTask() {
        ShowCounters();
        while (cleanIndex < worldCollectables.size()) {
            // Copied because cleanIndex has moved on by the time the wait is over, while the
            // reveal below still needs the spot of the piece just cleaned.
            const size_t index = cleanIndex;
            const auto piece = worldCollectables[index];
            piece->ToggleInteraction(true);
            tutorialController->PointAt(Hand::Down, piece->GetNode(), abovePickup, pickupWindow);
            co_await engine::Until([=, this] { return cleanIndex > index; });
            tutorialController->TurnOffHand();
            co_await engine::Seconds(0.15);
            RevealElementNear(trashPositions[index]->Position());
            co_await engine::Seconds(0.6);
            co_await ShowTapReward();
        }
    }

    /// Has the player pick up whatever coins lie about.
    Task<> ShowTapReward() {
        // The search is made once per call, so a coin that turns up during this loop is not
        // pointed at until the next piece has been cleaned.
        for (const auto coin : engine::FindAllInScene<RewardTapable>()) {
            tutorialController->PointAt(Hand::Down, coin->GetNode(), abovePickup, pickupWindow);
            co_await engine::While([coin] { return coin->IsActiveAndEnabled(); });
            tutorialController->TurnOffHand();
            co_await engine::Seconds(0.5);
        }
    }

    // A room without a manager gives an empty list, so callers need no null check.
    static std::vector<Ref<UnlockableElementGrid>> Elements() {
        const auto manager = FirstRoom()->GetComponent<CompactUnlockablesManager>();
        return manager ? manager->UnlockablesElements() : std::vector<Ref<UnlockableElementGrid>>();
    }

    // Shows the element nearest to the point, if it lies closer than revealDistance. With elements
    // at 0.4 and 0.9 only the first appears; at exactly 1 none does. Depth is left out of the
    // measure, as both points are cut to two dimensions.
    static void RevealElementNear(Vec2 point) {
        const auto elements = Elements();
        const auto distance = [point](auto element) {
            return glm::distance(Vec2(element->GetNode().Position()), point);
        };
        const auto nearest = std::ranges::min_element(elements, {}, distance);
        // The test against end() has to come first, since an empty list leaves nothing to
        // dereference.
        if (nearest != elements.end() && distance(*nearest) < revealDistance) {
            (*nearest)->SetActive(true);
        }
    }

    Task<> EndTaskReward() {
        co_await engine::Seconds(0.5);
        const auto reward = OpenReward();
        reward->SetCoins(CoinsRewards);
        reward->setXP(XpRewards);
        reward->setGems(shardsRewards);
        co_await AskToAccept(reward, 1, Hand::Select, acceptWindow);
    }

    /// For a conversation that sends the player to look round the store.
    void OnEndDialogueDeco() { Spawn(ShowStore()); }

    // Runs beside Play, not within it: OnEndDialogueDeco spawns it, and Play does not wait for it.
    Task<> ShowStore() {
        co_await engine::Seconds(0.5);
        co_await AskToTapOnHud(Hud().StoresButton(), hudButtonWindow);
        QoAnalytics::SendTutorialEvent("Tutorial_Open_Store");
        Camera().Focus(tutorialCenterDeco->Position(), 0.25f);
        Hud().PopUpInfo()->Show(tutorialKeyPopup, {}, false);
    }

    /// The banner over the store.
    std::string tutorialKeyPopup;
    Ref<Node> tapPoint;
    Ref<Node> tutorialCenterDeco;
    Ref<Node> mirelInside;
    Ref<Node> playerInside;
    // Both in the order of cleaning.
    std::vector<Ref<Node>> trashPositions;
    std::vector<Ref<WorldCollectable>> Trash;
    std::string SFX_TapSet;
    int CoinsRewards = 0;
    int XpRewards = 0;
    int shardsRewards = 0;

    // The live pieces, in the order of Trash, so that one index fits this list and trashPositions
    // alike.
    std::vector<Ref<WorldCollectable>> worldCollectables;
    // Both the number of pieces cleaned and the index of the one now offered.
    size_t cleanIndex = 0;

    DESCRIBED(DecorationTutorialBlock);
};

DESCRIBE(DecorationTutorialBlock, MirelTutorialBlock) {
    using Step = DecorationTutorialBlock;
    type.Method("OnEndDialogueDeco", &Step::OnEndDialogueDeco);
    type.Field("tutorialKeyPopup", &Step::tutorialKeyPopup).Names(engine::AssetKind::Text);
    // The step uses these four nodes without a null check, hence Required.
    type.Field("tapPoint", &Step::tapPoint).Required();
    type.Field("tutorialCenterDeco", &Step::tutorialCenterDeco).Required();
    type.Field("mirelInside", &Step::mirelInside).Required();
    type.Field("playerInside", &Step::playerInside).Required();
    type.Field("trashPositions", &Step::trashPositions);
    type.Field("Trash", &Step::Trash);
    type.Field("SFX_TapSet", &Step::SFX_TapSet).Names(engine::AssetKind::Sound);
    type.Field("CoinsRewards", &Step::CoinsRewards);
    type.Field("XpRewards", &Step::XpRewards);
    type.Field("shardsRewards", &Step::shardsRewards);
}

} // namespace trovelle
