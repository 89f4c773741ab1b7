/*
 * Checks how idols share a piece of furniture: who gets which spot, how they follow its turns, and
 * what frees them. The fixture puts a two-spot sofa in a house and makes it a work station, and
 * Seat builds a character and starts it there. The station and the idols' controllers keep each
 * other up to date, so a test acts on one side and looks at the other. Effects that take time,
 * such as a destroyed node leaving or a bounce ending, show after frames have been run.
 */
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/idols/IdolFurnitureActivityController.hpp"
#include "game/neighbours/idols/IdolInteractionController.hpp"
#include "game/neighbours/idols/InteractionFurniture.hpp"
#include "game/rooms/House.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

/// A sofa, which has two spots, as a work station.
class Stations : public House {
protected:
    // The house has to be set up before the sofa can be put in it, and the station is a component
    // on the sofa's own node.
    void SetUp() override {
        House::SetUp();
        sofa = Put(piece::sofa, {3, 3});
        station = sofa->GetNode().AddComponent<InteractionFurniture>();
        station->ChangeType(StationType::Work);
    }

    // The character has no furniture or record yet; the caller must still run Init.
    static Ref<IdolFurnitureActivityController> NewPose() {
        return support::Build(R"({ "use": "characters/Character", "NActivityController": null,
            "IdolFurnitureActivityController": { "useAutoSorting": false, "anim": "@Doll" },
            "IdolInteractionController": { "fillImage": "@Hold/Fill", "mainActivity": "@" } })")
            ->GetComponent<IdolFurnitureActivityController>();
    }

    // The position is set before Init, because Init picks the free spot nearest to it. Each call
    // makes a new IdolData, so idols share no state.
    Ref<IdolFurnitureActivityController> Seat(Vec3 from, bool isRequest = true) {
        const auto pose = NewPose();
        pose->GetNode().SetPosition(from);
        pose->Init(std::make_shared<IdolData>(), "ActivitySit", station, false, isRequest);
        return pose;
    }

    Ref<Item> sofa;
    Ref<InteractionFurniture> station;
};

TEST_F(Stations, IdolsTakeTheNearestFreeSpotsAndGiveThemBack) {
    const auto spots = sofa->Pivots();
    ASSERT_EQ(spots.size(), 2u);
    // Starting at the second spot tells the nearest from the first in the list.
    const auto first = Seat(spots[1]->Pivot()->Position());
    first->RestCurrentFurniture();
    EXPECT_EQ(first->CurrentPivot(), spots[1]);
    EXPECT_TRUE(station->IsAvailable()) << "starting anew takes no second spot";

    // This one stands at the same place, but that spot is taken, so it gets the other and the sofa
    // is full.
    EXPECT_EQ(Seat(spots[1]->Pivot()->Position())->CurrentPivot(), spots[0]);
    EXPECT_FALSE(station->IsAvailable());
    first->GetNode().Destroy();
    support::RunFrames();
    EXPECT_TRUE(station->IsAvailable());
    EXPECT_EQ(station->CurrentIdolsActivity().size(), 1u);
    // One idol is still seated, so taking a place without an idol fills the sofa again.
    station->TakePlace();
    EXPECT_FALSE(station->IsAvailable());
}

TEST_F(Stations, IdolsTurnWithTheFurnitureAndADragDropsThemFromItsListAndStopsItsEffect) {
    const auto pose = Seat(Vec3(0));
    EXPECT_TRUE(station->EffectPlaying());
    // Two turns bring the back of the sofa into view, and the seated idol is moved under the
    // spot's back pivot without a new Init.
    sofa->Rotate();
    sofa->Rotate();
    EXPECT_FALSE(station->IsFront());
    EXPECT_EQ(pose->GetNode().Parent(), pose->CurrentPivot()->backPivot);
    EXPECT_TRUE(station->IsBussy());
    sofa->onDrag.Raise();
    EXPECT_FALSE(station->IsBussy());
    EXPECT_FALSE(station->EffectPlaying());
}

TEST_F(Stations, AnIdolHoldsItsBodyAsTheFurnitureAsks) {
    const auto dress = Seat(Vec3(0))->CharacterDress();
    ASSERT_EQ(sofa->ItemData()->RequiredCharacterPose(), CharacterPose::Sit);
    // With no poses the loops below would pass without checking anything.
    ASSERT_FALSE(dress->Poses().poses.empty());
    for (const auto& pose : dress->Poses().poses) {
        for (const auto& part : pose.gameObjects) {
            EXPECT_EQ(part->ActiveSelf(), pose.characterPose == CharacterPose::Sit);
        }
    }
}

TEST_F(Stations, FinishingFreesEveryIdolAndTellsOfTheFirstOnly) {
    const auto first = Seat(Vec3(0));
    const auto second = Seat(Vec3(0));
    const auto due = NTimeManager::CurrentTime().AddHours(2);
    // The time is handed on to the seated idols, so it is read from the second one, which the
    // finish event leaves out.
    station->UpdateBussyTime(due);
    EXPECT_EQ(second->IdolData().DateBussy(), due);

    std::vector<Ref<IdolInteractionController>> caredFor;
    station->OnFinishCare.Add(station,
                              [&](Ref<IdolInteractionController> idol) { caredFor.push_back(idol); });
    station->FinishInteractionNoneType();
    EXPECT_EQ(caredFor, std::vector{first->IdolController()});
    EXPECT_FALSE(station->IsBussy());
    // Being freed sets the busy time to now, in place of the two hours ahead given above.
    EXPECT_EQ(second->IdolData().DateBussy(), NTimeManager::CurrentTime());
}

TEST_F(Stations, ABounceEndsAtRestEvenWhenAnIdolCutsItShort) {
    const Vec3 rest = sofa->GetNode().LocalScale();
    station->InteractWithIdol();
    support::RunSeconds(0.2);
    EXPECT_GT(sofa->GetNode().LocalScale().x, rest.x);
    support::RunSeconds(1);
    EXPECT_EQ(sofa->GetNode().LocalScale(), rest);

    station->InteractWithIdol();
    support::RunSeconds(0.1);
    // Sitting down 0.1 seconds into the bounce ends it. The scale must go back to the one at rest
    // and not stay at the swollen one, or the sofa would grow with each interruption.
    Seat(Vec3(0));
    support::RunSeconds(0.2);
    EXPECT_EQ(sofa->GetNode().LocalScale(), rest);
}

TEST_F(Stations, ACharacterTakesTheSpotsOrientationAndStepsBackFromItWhenTheViewIsMirrored) {
    using enum CharacterOrientation;
    const auto pose = Seat(Vec3(0));
    const auto spot = pose->CurrentPivot();
    // One value for each of the four facings, starting with the sofa unturned, as the turn comes
    // last in the loop. The second and third facings both give BackRight.
    for (const auto expected : {FrontLeft, BackRight, BackRight, FrontRight}) {
        station->SetCharacterOrientation(pose, spot, station->IsFront());
        EXPECT_EQ(pose->CurrentOrientation(), expected);
        sofa->Rotate();
    }
}

TEST_F(Stations, APoseWithoutFurnitureLooksForItWhereItsRecordSays) {
    // Inactive, or it would start the whole game.
    support::Build(R"({ "active": false, "MirelGameManager": {} })");
    *MirelGameManager::ReadyInitialized = true;
    // No furniture is passed, so Init has only the record's position to go by. The search takes
    // time, hence the second that is run before looking at the result.
    const auto seek = [&](Vec3 position) {
        const auto pose = NewPose();
        pose->Init(std::make_shared<IdolData>(IdolData{.position = position}), "ActivitySit", nullptr, false,
                   false);
        support::RunSeconds(1);
        return pose;
    };
    EXPECT_TRUE(seek(station->PlacePosition()->Position())->CurrentPivot());
    // Nothing stands that far out, so the search gives up and clears the activity, and the station
    // still lists just the first idol.
    EXPECT_EQ(seek({50, 50, 0})->IdolData().currentActivity, "");
    EXPECT_EQ(station->CurrentIdolsActivity().size(), 1u);
}

TEST_F(Stations, AnIdolWhoWasNotSentDoesNotWork) {
    // The last argument of Seat is false, so the idol sits down without being marked as at its
    // station.
    EXPECT_FALSE(Seat(Vec3(0), false)->IdolData().isAtStation);
}

TEST(IdolData, FavouritesAreDiscoveredAndFriendsAddUp) {
    IdolData idol;
    idol.AddFavoriteFurniture(4);
    idol.AddFavoriteFurniture(4);
    // Furniture that isn't a favourite is turned down and not added, and the favourite added twice
    // is held once, so the list stays at one entry.
    EXPECT_FALSE(idol.GiveFurniture(5));
    EXPECT_TRUE(idol.GiveFurniture(4));
    ASSERT_EQ(idol.favoriteFurnitures.size(), 1u);
    EXPECT_TRUE(idol.favoriteFurnitures[0].isDiscovered);

    // Friend 1 gets 2 and 2, which makes 4 against 3 for friend 2. Sorting puts the highest last;
    // if the amounts didn't add up, friend 2 would be there.
    idol.BffCounter(1, 2);
    idol.BffCounter(2, 3);
    idol.BffCounter(1, 2);
    idol.SortFriends();
    EXPECT_EQ(idol.friends.back().id, 1);
    EXPECT_EQ(idol.DateBussy(), engine::DateTime::MinValue());
}

} // namespace

} // namespace trovelle
