#include <cmath>

#include "engine/assets/Assets.hpp"
#include "game/neighbours/spots/InWorldActivityPivot.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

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

// One who stands a little before another has her head in the other's hem and her bubble over the other's
// dress; a figure's width across, or a figure's height down the screen, and the two are drawn apart. Her own
// place is kept for her, though, as she has nowhere else in sight to go.
TEST_F(Spots, ToStandAreNotGivenWithinAFigureOfSomeoneWhoStands) {
    constexpr auto stand = ActivityTag::ActivityVisit;
    const auto spot = [](Vec2 at, const std::string& owner) {
        const auto node =
            support::Build(R"({ "use": "characters/spots/Standing", "InWorldActivityPivot": { "ownerID": ")" +
                           owner + R"(" } })");
        node->SetPosition(Vec3(at, 0));
        return node->GetComponent<InWorldActivityPivot>()->Pivots().front();
    };
    const struct {
        Vec2 apart;
        std::string owner;
        bool given;
    } cases[]{{{0.55f, -1.9f}, "", false},     {{0.3f, 0.2f}, "", false},     {{-1.0f, 2.3f}, "", false},
              {{1.15f, -1.9f}, "", true},      {{0.55f, -2.5f}, "", true},    {{0, 2.5f}, "", true},
              {{0.55f, -1.9f}, "varra", true}, {{0.3f, 0.2f}, "varra", false}};
    for (const auto& each : cases) {
        const auto taken = spot({-2.55f, 0.7f}, "");
        taken->TakePivot({}, Node::Create("Stander"), false);
        const auto other = spot(Vec2(-2.55f, 0.7f) + each.apart, each.owner);
        const auto given = each.owner.empty() ? manager->GetFreeActivityWithTag(stand, AceptableMask::Public)
                                              : manager->GetFreeActivityNeighbor(stand, each.owner);
        EXPECT_EQ(given == other, each.given) << each.apart.x << "," << each.apart.y << " " << each.owner;
        taken->GetNode().Parent()->Destroy();
        other->GetNode().Parent()->Destroy();
        support::RunFrames();
    }
}

// The gift's box stays where it is, as the avatar does: one given the lawn just below it had her hair in its
// bottom and her "!" on its ribbon, and one just behind it would show a head over its lid. Aside from it, or
// while the box is away, the spot is given.
TEST_F(Spots, ToStandAreNotGivenInTheGiftsBox) {
    constexpr auto stand = ActivityTag::ActivityVisit;
    support::FinishTutorial();
    support::Build(R"({ "use": "scenes/game/managers/Decoration" })");
    support::Build(R"({ "Scenery": { "zone": "home" } })");
    const auto gift = support::Build(R"({ "use": "zones/home/Gift" })");
    gift->SetPosition(Vec3(-1.25f, 0.2f, 0));
    const struct {
        Vec2 at;
        bool boxShows;
        bool given;
    } cases[]{{{-2.0f, -1.2f}, true, false},
              {{-1.25f, 1.2f}, true, false},
              {{-2.55f, 0.7f}, true, true},
              {{-3.2f, -1.2f}, true, true},
              {{-2.0f, -1.2f}, false, true}};
    for (const auto& each : cases) {
        gift->Find("Box")->SetActive(each.boxShows);
        const auto node = support::Build(R"({ "use": "characters/spots/Standing" })");
        node->SetPosition(Vec3(each.at, 0));
        const auto spot = node->GetComponent<InWorldActivityPivot>()->Pivots().front();
        EXPECT_EQ(manager->GetFreeActivityWithTag(stand, AceptableMask::Public) == spot, each.given)
            << each.at.x << "," << each.at.y << (each.boxShows ? "" : " without the box");
        node->Destroy();
        support::RunFrames();
    }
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
