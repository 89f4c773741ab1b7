#include <cmath>

#include "engine/assets/Assets.hpp"
#include "game/neighbours/spots/InWorldActivityPivot.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

constexpr auto sit = ActivityTag::ActivitySit;

class Spots : public testing::Test {
protected:
    static Ref<InWorldActivityPivot> Bench(const std::string& members) {
        return support::Build(R"({ "use": "characters/spots/Bench", "InWorldActivityPivot": {)" + members +
                              "} }")
            ->GetComponent<InWorldActivityPivot>();
    }

    static void Fill(const ActivityBasePlacer& placer) {
        for (const auto& spot : placer.Pivots()) {
            spot->TakePivot({}, Node::Create("Sitter"), false);
        }
    }

    Ref<NeighborActivitiesManager> manager =
        support::Build(R"({ "NeighborActivitiesManager": {} })")->GetComponent<NeighborActivitiesManager>();
};

// The scenery is laid out apart from the spots, and a seat that is left behind has people sit on thin air.
TEST(Content, EverySeatOfTheTownIsOnItsProp) {
    const std::map<std::string, std::string> props{{"characters/spots/Bench", "town/props/bench"},
                                                   {"characters/spots/Blanket", "town/props/picnic"},
                                                   {"characters/spots/Deckchair", "town/props/deckchair"}};
    for (const std::string zone :
         {"home", "orlene", "varra", "quenby", "rowan", "ysolde", "brenn", "idrene", "tamsel"}) {
        const auto& scenery = engine::Assets::Document("scenery/" + zone)["props"].Items();
        for (const auto& spot : engine::Assets::Document("zones/" + zone + "/Spots")["children"].Items()) {
            const auto prop = props.find(spot["use"].AsText());
            const auto isUnderIt = [&](const engine::Json& each) {
                return each["picture"].AsText() == prop->second && each["at"] == spot["position"];
            };
            EXPECT_TRUE(prop == props.end() || std::ranges::any_of(scenery, isUnderIt))
                << zone << ": " << spot["name"].AsText();
        }
    }
}

// Flowers and stones are scattered at random, and one at a neighbour's feet has them stand in it.
TEST(Content, NoPropOfTheTownIsUnderTheFeetOfAStandingNeighbour) {
    constexpr double reach = 0.5; // Heights count twice, as the ground is seen at a slant.
    for (const std::string zone :
         {"home", "orlene", "varra", "quenby", "rowan", "ysolde", "brenn", "idrene", "tamsel"}) {
        const auto& scenery = engine::Assets::Document("scenery/" + zone)["props"].Items();
        for (const auto& spot : engine::Assets::Document("zones/" + zone + "/Spots")["children"].Items()) {
            if (spot["use"].AsText() != "characters/spots/Standing") {
                continue;
            }
            const auto& at = spot["position"].Items();
            const auto isUnderfoot = [&](const engine::Json& prop) {
                const auto& where = prop["at"].Items();
                const double across = where[0].AsDouble() - at[0].AsDouble();
                const double up = 2 * (where[1].AsDouble() - at[1].AsDouble());
                return std::hypot(across, up) < reach;
            };
            EXPECT_FALSE(std::ranges::any_of(scenery, isUnderfoot)) << zone << ": " << spot["name"].AsText();
        }
    }
}

TEST_F(Spots, AreFoundByAccessOwnerZoneAndIdentifier) {
    Bench(R"("zoneType": "Park")");
    Bench(R"("identifier": "shady")");
    Bench(R"("aceptableMask": "Owner", "ownerID": "brenn")");
    Bench(R"("dontAddPivot": true, "zoneType": "Beach")");

    EXPECT_EQ(manager->GetFreeActivityWithTag(sit, AceptableMask::Public, "shady")->identifier, "shady");
    EXPECT_EQ(manager->GetFreeActivityWithTag(sit, AceptableMask::Public, "unknown")->ownerID, "");
    EXPECT_EQ(manager->GetFreeActivityWithTag(sit, AceptableMask::Owner)->ownerID, "brenn");
    EXPECT_EQ(manager->GetFreeActivityNeighbor(sit, "brenn")->ownerID, "brenn");
    EXPECT_EQ(manager->GetFreeActivityZone(sit, ActivityZoneType::Park)->zoneType, ActivityZoneType::Park);
    EXPECT_FALSE(manager->GetFreeActivityZone(sit, ActivityZoneType::Beach));
    EXPECT_FALSE(manager->GetFreeActivityWithTag(ActivityTag::ActivitySleep, AceptableMask::Public));
}

TEST_F(Spots, ThatAreTakenOrGoneAreNotOffered) {
    const auto full = Bench("");
    Fill(*full);
    Bench("")->GetNode().Destroy();
    support::RunFrames();
    EXPECT_FALSE(full->GetFreePivot({0, 0}));
    EXPECT_FALSE(manager->GetFreeActivityWithTag(sit, AceptableMask::Public));

    full->Pivots().back()->FreePivot();
    EXPECT_EQ(manager->GetFreeActivityWithTag(sit, AceptableMask::Public), full->Pivots().back());
}

TEST_F(Spots, StopBobbingAtTheirOwnScale) {
    const auto bench = Bench("");
    bench->GetNode().SetLocalScale({-1, 1, 1});
    bench->InteractWithCharacter();
    support::RunSeconds(0.3);
    EXPECT_NE(bench->GetNode().LocalScale(), Vec3(-1, 1, 1));
    bench->StopInteractionAnim();
    support::RunSeconds(0.3);
    EXPECT_EQ(bench->GetNode().LocalScale(), Vec3(-1, 1, 1));
}

} // namespace
} // namespace trovelle
