/*
 * Asks point and circle queries about small scenes built from JSON, and checks that the answers
 * match the shapes as they stand at the call. The first tests cover shape, layer, order of results
 * and outlines borrowed from a sprite. The KeptShapes tests then turn checking off, query once
 * before a change and once after it, so that an outline kept from the first query would give
 * itself away in the second.
 */
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

// Names keep the order of the results, so one comparison covers both which colliders were found
// and in what order; no results give an empty string.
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
    // The polygon is an L: (0.5, 1.5) lies in its upright arm, (1.2, 1.5) in the notch, 0.2 from
    // the arm's edge at x = 1. So a radius of 0.25 reaches it and 0.15 does not. Floor holds the
    // circle's centre and therefore comes before Corner.
    EXPECT_EQ(Names(Physics::OverlapPointAll({0.5f, 1.5f})), "Corner Floor ");
    EXPECT_EQ(Names(Physics::OverlapPointAll({1.2f, 1.5f})), "Floor ");
    EXPECT_EQ(Names(Physics::OverlapCircleAll({1.2f, 1.5f}, 0.25f, {"Floor", "Furniture"})), "Floor Corner ");
    EXPECT_FALSE(Physics::OverlapCircle({1.2f, 1.5f}, 0.15f, {"Furniture"}));

    // No frame runs between the change and the query. Mirrored, world (-1.5, 0.5) is the node's
    // own (1.5, 0.5), in the lower arm. Floor covers that point too, so the layer filter is what
    // singles out Corner.
    root->Find("Corner")->SetLocalScale({-1, 1, 1});
    const auto mirrored = Physics::OverlapPoint({-1.5f, 0.5f}, {"Furniture"});
    ASSERT_TRUE(mirrored);
    mirrored->SetEnabled(false);
    EXPECT_FALSE(Physics::OverlapPoint({-1.5f, 0.5f}, {"Furniture"}));
    // Switching a collider off takes it out of the scene's queries, but asked directly it still
    // answers from its shape.
    EXPECT_TRUE(mirrored->OverlapPoint({-1.5f, 0.5f}));
}

TEST(Physics, APolygonWithoutPointsFollowsItsSprite) {
    const auto root = support::Build(R"({"PolygonCollider": {}, "children": [
        {"name": "View", "position": [5, 0], "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 2}}]})");
    // The outline lies where the child is, from x = 4 to 6, and not at the collider's own node.
    // With the child inactive there is no outline left to hit.
    EXPECT_TRUE(Physics::OverlapPoint({5.5f, 0}));
    EXPECT_FALSE(Physics::OverlapPoint({0, 0}));
    root->Find("View")->SetActive(false);
    EXPECT_FALSE(Physics::OverlapPoint({5.5f, 0}));
}

// The outline comes from another node, so it goes through both nodes' turns, scales and the offset.
TEST(Physics, APolygonFollowsItsSpriteThroughTurnedAndStretchedNodes) {
    support::Build(R"({"rotation": [0, 0, 90], "scale": [2, 1, 1], "PolygonCollider": {"offset": [1, 0]},
        "children": [{"name": "View", "position": [5, 0], "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 2}}]})");
    // The sprite's centre is at 5, plus the offset 1, times the scale 2, which is 12, and the
    // quarter turn puts it at (0, 12). The circle becomes an ellipse reaching 2 up and down and 1
    // to each side, so y runs from 10 to 14. Without the offset it would run from 8 to 12, and the
    // cases at 13.5 and 9.5 would both turn round.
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

/// Here a shape that stands is not worked out again behind its back: a missed change shows as a wrong answer.
class KeptShapes : public testing::Test {
protected:
    KeptShapes() { SceneChanges::SetChecking(false); }
    ~KeptShapes() override { SceneChanges::SetChecking(true); }
};

struct ShapeChange {
    std::string_view what;
    void (*make)(Node& holder);
    /// Inside the piece after the change, and outside before it.
    Vec2 reached;
};

SpriteRenderer& SpriteOf(Node& holder, std::string_view path) {
    return *holder.Find(path)->GetComponent<SpriteRenderer>();
}

// The value's own type is the type the field is accessed as, so callers pass exactly a bool or a
// Vec2. The write goes round the setters, and FieldsWritten is what tells the object of it.
void WriteField(Object& object, std::string_view name, auto value) {
    *object.FindField(name).As<decltype(value)>() = value;
    object.FieldsWritten();
}

// Each change starts from a piece at the origin whose first sprite has radius 1 and whose second
// has radius 3. A point at 2.5 is reached by growing or by falling back to the second sprite; one
// at 5 is beyond both, so only a move can reach it.
const ShapeChange shapeChanges[] = {
    {"the piece moves", [](Node& holder) { holder.Find("Piece")->SetPosition(Vec2(5, 0)); }, {5, 0}},
    {"its holder moves", [](Node& holder) { holder.SetPosition(Vec2(5, 0)); }, {5, 0}},
    {"its holder grows", [](Node& holder) { holder.SetLocalScale(Vec3(3)); }, {2.5f, 0}},
    {"its sprite moves",
     [](Node& holder) { holder.Find("Piece/View")->SetLocalPosition(Vec2(5, 0)); },
     {5, 0}},
    {"its sprite grows", [](Node& holder) { SpriteOf(holder, "Piece/View").SetSize(Vec2(6)); }, {2.5f, 0}},
    {"its sprite is switched off, and the next one counts",
     [](Node& holder) { holder.Find("Piece/View")->SetActive(false); },
     {2.5f, 0}},
    {"its sprite is switched off through its description",
     [](Node& holder) { WriteField(*holder.Find("Piece/View"), "active", false); },
     {2.5f, 0}},
    {"a sprite comes before it",
     [](Node& holder) {
         // Added to the piece itself, this sprite comes ahead of the one on the child node.
         const auto added = holder.Find("Piece")->AddComponent<SpriteRenderer>();
         added->SetPicture(Picture::Load("ui/circle"));
         added->SetSize(Vec2(6));
     },
     {2.5f, 0}},
    {"its sprite goes, and the next one counts",
     [](Node& holder) {
         holder.Find("Piece/View")->Destroy();
         support::RunFrames();
     },
     {2.5f, 0}},
    {"its offset is written through its description",
     [](Node& holder) { WriteField(*holder.Find("Piece")->GetComponent<Collider>(), "offset", Vec2(5, 0)); },
     {5, 0}},
};

TEST_F(KeptShapes, AQueryFollowsEachKindOfChangeToAShape) {
    for (const ShapeChange& change : shapeChanges) {
        SCOPED_TRACE(change.what);
        const auto holder = support::Build(R"({"name": "Holder", "children": [{"name": "Piece",
            "PolygonCollider": {}, "children": [
            {"name": "View", "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 2}},
            {"name": "Wide", "SpriteRenderer": {"picture": "ui/circle", "mode": "Stretched", "size": 6}}]}]})");
        // These queries also make the shape be worked out before the change, so that there is an
        // old one to go stale.
        ASSERT_TRUE(Physics::OverlapPoint({0, 0}));
        ASSERT_FALSE(Physics::OverlapPoint(change.reached));
        change.make(*holder);
        EXPECT_TRUE(Physics::OverlapPoint(change.reached));
        // A piece left behind could cover the next round's point before its change is made.
        holder->Destroy();
        support::RunFrames();
    }
}

// Among enough pieces that a sweep reads some ahead of the others, each sprite that goes leaves its piece
// the outline of the next one.
TEST_F(KeptShapes, EveryPieceWhoseSpriteWentFollowsTheNextOne) {
    std::string pieces;
    for (int piece = 0; piece < 12; ++piece) {
        pieces +=
            fmt::format(R"({}{{"name": "Piece{}", "position": [{}, 0], "PolygonCollider": {{}}, "children": [
            {{"name": "View", "SpriteRenderer": {{"picture": "ui/circle", "mode": "Stretched", "size": 2}}}},
            {{"name": "Wide", "SpriteRenderer": {{"picture": "ui/circle", "mode": "Stretched", "size": 6}}}}]}})",
                        piece > 0 ? "," : "", piece, 10 * piece);
    }
    const auto holder = support::Build(fmt::format(R"({{"children": [{}]}})", pieces));
    for (int piece = 0; piece < 12; ++piece) {
        ASSERT_FALSE(Physics::OverlapPoint({10 * piece + 2.5f, 0}));
    }
    // All the sprites go before a frame runs, so the pieces change together. Piece3, at 30, then
    // reaches to 33 and Piece4 begins at 37, so a hit at 32.5 can come only from Piece3's wider
    // outline.
    for (int piece = 0; piece < 12; ++piece) {
        holder->Find(fmt::format("Piece{}/View", piece))->Destroy();
    }
    support::RunFrames();
    for (int piece = 0; piece < 12; ++piece) {
        const Ref<Collider> reached = Physics::OverlapPoint({10 * piece + 2.5f, 0});
        ASSERT_TRUE(reached);
        EXPECT_EQ(reached->GetNode().Name(), fmt::format("Piece{}", piece));
    }
}

} // namespace
} // namespace engine
