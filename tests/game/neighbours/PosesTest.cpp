/*
 * Checks the poses that characters take, from content to screen. TagsInUse walks the game's JSON
 * and gathers the pose tags that places offer and behaviours ask for, and the content test matches
 * them with activities and animation states. The other tests drive a pose made from its asset
 * through turning, hiding and locking, and check that open move menus close one another.
 */
#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/narrative/catalogue/CharacterActorActivityData.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Json;
using enum CharacterOrientation;

Ref<CharacterActivityController> MakePose() {
    const auto pose =
        engine::Instantiate(engine::Assets::Require<CharacterActivityController>("characters/Pose"));
    pose->Init(nullptr);
    return pose;
}

/// The pose tags that content names, apart from the poses' own list of them.
struct TagsInUse {
    /// By furniture and by the spots of the town.
    std::set<std::string> offered;
    /// By neighbours' behaviours.
    std::set<std::string> asked;

    // Walks the document to its full depth: arrays and objects recurse, while plain values end the
    // walk. The tag keys are the exception, as their values are collected and not searched
    // further.
    void Collect(const Json& json) {
        if (json.IsArray()) {
            std::ranges::for_each(json.Items(), [this](const Json& item) { Collect(item); });
        }
        if (!json.IsObject()) {
            return;
        }
        for (const auto& [key, value] : json.Members()) {
            if (key == "activityTag") {
                AddTo(asked, value);
            } else if (key == "activities" || key == "spawnableTags") {
                std::ranges::for_each(value.Items(), [this](const Json& tag) { AddTo(offered, tag); });
            } else {
                Collect(value);
            }
        }
    }

    // Text that names no tag, and None itself, is skipped, so whatever lands in the sets can be
    // parsed again without a check.
    static void AddTo(std::set<std::string>& tags, const Json& tag) {
        if (tag.IsText() &&
            engine::ParseEnum<ActivityTag>(tag.AsText()).value_or(ActivityTag::None) != ActivityTag::None) {
            tags.insert(tag.AsText());
        }
    }
};

TagsInUse CollectTagsInUse() {
    TagsInUse tags;
    for (const std::string& path : engine::Assets::ListDocuments("")) {
        tags.Collect(engine::Assets::Document(path));
    }
    for (const std::string& path : engine::Assets::List("")) {
        // The poses' own list names tags whether or not a place offers them; counted here, it
        // would hide a tag that no spot has.
        if (path != "activities/poses") {
            tags.Collect(engine::Assets::Document(path));
        }
    }
    return tags;
}

// A seated avatar saves its pose's name and reads it back as a tag, and the pose plays the state of that
// name: a pose without its activity or its state leaves a character standing, or stiff.
TEST(Content, EveryPoseInUseHasAnActivityAndAStateOfItsNameAndASpot) {
    const TagsInUse tags = CollectTagsInUse();
    // With nothing collected, the loops below would pass without checking a single tag.
    ASSERT_FALSE(tags.offered.empty());
    const Json& states = engine::Assets::Document("dressing/DollAnimator")["states"];
    std::set<std::string> all = tags.offered;
    all.insert(tags.asked.begin(), tags.asked.end());
    for (const std::string& name : all) {
        const auto poses =
            ActivityTagsUtility::FindActivitiesWithTags({*engine::ParseEnum<ActivityTag>(name)});
        EXPECT_TRUE(std::ranges::any_of(poses, [&](const auto& pose) { return pose->DataName() == name; }))
            << "no activity " << name;
        EXPECT_TRUE(states.Find(name)) << "no state " << name;
    }
    // The demand runs one way: a tag that is asked for needs a spot, but a spot may offer one that
    // no behaviour asks for.
    for (const std::string& name : tags.asked) {
        EXPECT_TRUE(tags.offered.contains(name)) << "no spot offers " << name;
    }
}

TEST(CharacterActivityController, TurnsByTheCycleOrBackwardsByQuarterTurnsAndMirrorsTheRightSides) {
    const auto pose = MakePose();
    const auto body = pose->CharacterDress();
    // Four turns make a full round, and the fifth checks that it starts over. The back pose shows
    // for BackLeft and BackRight, and a negative x scale mirrors FrontLeft and BackRight.
    for (const auto& [turned, back, mirrored] : {std::tuple(FrontLeft, false, true),
                                                 {BackLeft, true, false},
                                                 {BackRight, true, true},
                                                 {FrontRight, false, false},
                                                 {FrontLeft, false, true}}) {
        pose->CycleCharacterOrientation();
        EXPECT_EQ(pose->CurrentOrientation(), turned);
        EXPECT_EQ(body->Poses().back->ActiveSelf(), back) << static_cast<int>(turned);
        EXPECT_EQ(body->GetNode().LocalScale().x < 0, mirrored) << static_cast<int>(turned);
    }
    // This turn counts from the orientation it is given, not from the current one, and its steps
    // follow a different order from the cycle: one step from FrontRight is BackLeft. Zero steps
    // keep the start, and five equal one, a whole round being four.
    for (const auto& [start, steps, turned] : {std::tuple(FrontRight, 1, BackLeft),
                                               {BackLeft, 2, BackRight},
                                               {FrontLeft, 0, FrontLeft},
                                               {BackRight, 5, FrontRight}}) {
        pose->CycleCharacterOrientationNum(start, steps);
        EXPECT_EQ(pose->CurrentOrientation(), turned) << static_cast<int>(start) << " " << steps;
    }
}

// A hidden pose comes back in the middle of what it was doing, not standing stiff.
TEST(CharacterActivityController,
     APoseShownAgainResumesItsAnimationAndALockGreysItsDressAndGivesBackEveryTint) {
    const auto pose = MakePose();
    pose->SetAnimation("ActivityReadingSeated");
    pose->SetActive(false);
    support::RunFrames();
    pose->SetActive(true);
    support::RunFrames();
    EXPECT_EQ(pose->GetComponentInChildren<engine::Animator>()->CurrentState(), "ActivityReadingSeated");

    // Zone 1 holds the skin and zone 0 an ordinary part of the dress; a lock treats the two
    // differently.
    const auto skin = pose->CharacterDress()->DressZoneTargets().at(1).SpritesRenderer().at(0);
    const auto plain = pose->CharacterDress()->DressZoneTargets().at(0).SpritesRenderer().at(0);
    skin->SetColor(Color(0.8f, 0.6f, 0.5f, 1));
    plain->SetColor(Color::White());
    // The locked tint comes from this manager, so it has to be built before the pose is locked.
    const auto blocked = support::Build(R"({ "DecorationManager": { "blockColor": "#666666" } })")
                             ->GetComponent<DecorationManager>()
                             ->BlockColor();
    pose->SetLockedFeedback(true);
    // Skin keeps its own colour under the lock and only drops to an alpha of 0.75, while the other
    // part takes the block colour.
    EXPECT_EQ(skin->GetColor(), Color(0.8f, 0.6f, 0.5f, 0.75f));
    EXPECT_EQ(plain->GetColor(), blocked);
    // Were the block colour white, the tint and its undoing would look the same on this part.
    EXPECT_NE(blocked, Color::White());
    // A second lock in a row must not take the grey for the original colour, or the unlock would
    // give back the grey.
    pose->SetLockedFeedback(true);
    pose->SetLockedFeedback(false);
    EXPECT_EQ(skin->GetColor(), Color(0.8f, 0.6f, 0.5f, 1));
    EXPECT_EQ(plain->GetColor(), Color::White());
}

TEST(IdolOptionsController, OneMoveMenuOpensAtATimeUnlessAnotherIsHeldOpen) {
    const auto menu = [] {
        return support::Build(R"({ "IdolOptionsController": { "movementMenu": "@Move" },
                                   "children": [{ "name": "Move", "active": false }] })")
            ->GetComponent<IdolOptionsController>();
    };
    const auto first = menu();
    const auto second = menu();
    const auto held = menu();
    // This menu opens first and is then kept from closing, so it stays open when the other two
    // open. Between those two the usual rule holds: opening the second closes the first.
    held->OpenMoveMenu();
    held->DisableCloseOptions(true);
    first->OpenMoveMenu();
    second->OpenMoveMenu();
    EXPECT_FALSE(first->AreOptionsOpen());
    EXPECT_TRUE(second->AreOptionsOpen());
    EXPECT_TRUE(held->AreOptionsOpen());
    second->CloseMoveMenu();
    EXPECT_FALSE(second->GetNode().Find("Move")->ActiveSelf());
}

} // namespace
} // namespace trovelle
