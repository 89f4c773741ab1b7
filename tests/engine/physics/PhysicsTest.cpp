#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

#include "support/Frames.hpp"

namespace engine {
namespace {

std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const auto& collider : colliders) {
        names += collider->Name() + " ";
    }
    return names;
}

TEST(Physics, QueriesGoByShapeLayerAndDistanceAndSeeAMoveAtOnce) {
    const auto root = support::Build(R"({"children": [
        {"name": "Corner", "layer": "Furniture",
         "PolygonCollider": {"points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}},
        {"name": "Floor", "layer": "Floor", "position": [0, 0, 1], "BoxCollider": {"size": 10}}]})");
    EXPECT_EQ(Names(Physics::OverlapPointAll({0.5f, 1.5f})), "Corner Floor ");
    EXPECT_EQ(Names(Physics::OverlapPointAll({1.2f, 1.5f})), "Floor ");
    EXPECT_EQ(Names(Physics::OverlapCircleAll({1.2f, 1.5f}, 0.25f, {"Floor", "Furniture"})), "Floor Corner ");
    EXPECT_FALSE(Physics::OverlapCircle({1.2f, 1.5f}, 0.15f, {"Furniture"}));

    root->Find("Corner")->SetLocalScale({-1, 1, 1});
    const auto mirrored = Physics::OverlapPoint({-1.5f, 0.5f}, {"Furniture"});
    ASSERT_TRUE(mirrored);
    mirrored->SetEnabled(false);
    EXPECT_FALSE(Physics::OverlapPoint({-1.5f, 0.5f}, {"Furniture"}));
    EXPECT_TRUE(mirrored->OverlapPoint({-1.5f, 0.5f}));
}

TEST(Physics, APolygonWithoutPointsFollowsItsSprite) {
    const auto root = support::Build(R"({"PolygonCollider": {}, "children": [
        {"name": "View", "position": [5, 0], "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 2}}]})");
    EXPECT_TRUE(Physics::OverlapPoint({5.5f, 0}));
    EXPECT_FALSE(Physics::OverlapPoint({0, 0}));
    root->Find("View")->SetActive(false);
    EXPECT_FALSE(Physics::OverlapPoint({5.5f, 0}));
}

// The outline comes from another node, so it goes through both nodes' turns, scales and the offset.
TEST(Physics, APolygonFollowsItsSpriteThroughTurnedAndStretchedNodes) {
    support::Build(R"({"rotation": [0, 0, 90], "scale": [2, 1, 1], "PolygonCollider": {"offset": [1, 0]},
        "children": [{"name": "View", "position": [5, 0], "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 2}}]})");
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {{{0, 13.5f}, true},  {{0, 10.5f}, true}, {{0.9f, 12}, true},
                 {{1.2f, 12}, false}, {{0, 9.5f}, false}, {{5.5f, 0}, false}};
    for (const auto& each : cases) {
        EXPECT_EQ(bool(Physics::OverlapPoint(each.point)), each.inside)
            << each.point.x << ", " << each.point.y;
    }
}

} // namespace
} // namespace engine
