#include "engine/assets/Assets.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/rooms/House.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"

namespace trovelle {
namespace {

bool IsBed(const FurnitureRecord& record) {
    const engine::Json* activities = record.fields.Find("activities");
    return activities && std::ranges::any_of(activities->Items(), [](const engine::Json& tag) {
               return tag == engine::Json("ActivitySleep");
           });
}

/// A sleeper put on the spot as a character that takes it is.
Ref<CharacterActivityController> LayDown(const ActivityItemPivot& spot) {
    const auto pose =
        engine::Instantiate(engine::Assets::Require<CharacterActivityController>("characters/Pose"));
    pose->Init(nullptr);
    const Ref<Node> body = Node::Create("Sleeper");
    pose->GetNode().SetParent(body, engine::Keep::LocalPose);
    body->SetParent(spot.Pivot(), engine::Keep::LocalPose);
    pose->SetOrientation(spot.Orientation());
    pose->SetAnimation("ActivitySleep");
    support::RunFrames(3);
    return pose;
}

// The head of a lying doll is far from its hips, and the headboards and pillows of the beds are not alike:
// laid by the hips alone, a sleeper's head lay over the headboard in one view and floated over it in the
// other.
TEST_F(House, EverySleeperHasTheirHeadOnThePillowOfEveryBedTurnedEveryWay) {
    int beds = 0;
    for (const FurnitureRecord& record : FurnitureRecord::All()) {
        if (record.isMaterial || !IsBed(record)) {
            continue;
        }
        ++beds;
        for (int orientation = 0; orientation < 4; ++orientation) {
            const Ref<Item> bed = west->CreateItem(record.ID());
            bed->SetOrientation(static_cast<Item::Orientation>(orientation));
            for (const auto& spot : bed->Pivots()) {
                const Ref<Node> pillow = spot->Pivot()->Find("Pillow");
                ASSERT_TRUE(pillow) << record.Name() << " has a spot without a pillow";
                const auto pose = LayDown(*spot);
                const Ref<Node> head = pose->CharacterDress()->Poses().front->Find("Body/Trunk/Head");
                EXPECT_NEAR(head->Position().x, pillow->Position().x, 0.01f)
                    << record.Name() << " " << orientation;
                EXPECT_NEAR(head->Position().y, pillow->Position().y, 0.01f)
                    << record.Name() << " " << orientation;
                pose->GetNode().Parent()->Destroy();
            }
            bed->GetNode().Destroy();
            support::RunFrames();
        }
    }
    EXPECT_GT(beds, 0);
}

} // namespace
} // namespace trovelle
