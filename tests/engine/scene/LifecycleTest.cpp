/*
 * Checks the order in which nodes and components wake, start, update and die, and how references,
 * searches, scenes and a reset of the runtime behave. Small components write the hooks they
 * receive into one shared trace. A test makes a change, runs frames, then takes the trace and
 * compares it with the expected list, so leftovers from an earlier step would upset the next
 * comparison.
 */
#include <gmock/gmock.h>

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using support::Build;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Global<std::vector<std::string>> trace;

std::vector<std::string> TakeTrace() {
    // Taking the trace also empties it, so each check sees only what happened since the last one.
    return std::exchange(*trace, {});
}

class Tracer : public Component {
public:
    // Runs inside Awake, before the component is enabled, so a test can act in the middle of
    // waking.
    Callback<> onAwake;

private:
    void Note(const char* hook) { trace->push_back(Name() + "." + hook); }
    // Lower numbers wake first: with -1, B goes before A although A comes first in the tree.
    int WakeOrder() const override { return order; }
    void Awake() override {
        Note("Awake");
        onAwake();
    }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    int order = 0;

    DESCRIBED(Tracer);
};

DESCRIBE(Tracer, Component) {
    // Lets a JSON document set the order, which must be known before the component wakes.
    type.Field("order", &Tracer::order);
}

/// Makes a traced node during its first update.
class Maker : public Component {
public:
    Ref<Node> made;

private:
    bool hasMade = false;

    void FixedUpdate() override { trace->push_back("Fixed"); }
    void Update() override {
        trace->push_back("Update");
        // The flag is set in the same step as it is read, so the node is built only in the first
        // update.
        if (!std::exchange(hasMade, true)) {
            made = Build(R"({"name": "C", "Tracer": {}})");
        }
    }
    void LateUpdate() override { trace->push_back("Late"); }

    DESCRIBED(Maker);
};

DESCRIBE(Maker, Component) {}

/// Updates only while it has work, as a piece of furniture does while it is held.
class Sleeper : public Component {
public:
    // Counts the updates received, from which the tests tell in which frames the component was
    // asleep.
    int updates = 0;
    bool working = false;

    void Wake() {
        working = true;
        WantUpdates(true);
    }

private:
    void Update() override {
        ++updates;
        // Asks again after every update, so a component that has nothing to do still gets its
        // first update and then falls asleep.
        WantUpdates(working);
    }

    DESCRIBED(Sleeper);
};

DESCRIBE(Sleeper, Component) {}

Task<> NoteEndOfFrame() {
    // The rest runs once the frame's late updates are over, which puts its note last in the trace.
    co_await EndOfFrame();
    trace->push_back("EndOfFrame");
}

Ref<Node> BuildPair() {
    return Build(R"({"children": [{"name": "A", "Tracer": {}}, {"name": "B", "Tracer": {"order": -1}}]})");
}

TEST(Lifecycle, RunsHooksInOrder) {
    const auto root = BuildPair();
    EXPECT_THAT(TakeTrace(), ElementsAre("B.Awake", "B.Enable", "A.Awake", "A.Enable"));

    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("B.Start", "A.Start", "B.Update", "A.Update", "B.Late", "A.Late"));

    // Switching off acts at once, but destroying waits for the end of the frame: the root is still
    // there, and A gets one more update. B was disabled already, so it is only destroyed.
    root->Find("B")->SetActive(false);
    root->Destroy();
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("B.Disable", "A.Update", "A.Late", "A.Disable", "A.Destroy", "B.Destroy"));
    EXPECT_FALSE(root);
}

TEST(Lifecycle, WhatAFrameMakesStartsBeforeThatFramesEndAndFixedStepsComeFirst) {
    const auto maker = Node::Create("M")->AddComponent<Maker>();
    Object waiter;
    waiter.Spawn(NoteEndOfFrame());
    RunFrames();
    // C is made during the update, so it starts and gets the late update in this frame, but its
    // first Update comes in the next. No fixed step is due yet.
    EXPECT_THAT(TakeTrace(), ElementsAre("Update", "C(Clone).Awake", "C(Clone).Enable", "C(Clone).Start",
                                         "Late", "C(Clone).Late", "EndOfFrame"));

    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("Fixed", "Update", "C(Clone).Update", "Late", "C(Clone).Late"));

    RunSeconds(1);
    // Fifty fixed steps in a second make each 0.02 seconds long, however many frames are run.
    EXPECT_EQ(std::ranges::count(TakeTrace(), "Fixed"), 50);

    maker->made->DestroyAfter(0.1f);
    // Five frames fall short of 0.1 seconds and seven go past it.
    RunFrames(5);
    EXPECT_TRUE(maker->made);
    RunFrames(2);
    EXPECT_FALSE(maker->made);
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"C(Clone).Disable", "C(Clone).Destroy"}));
}

TEST(Lifecycle, TheAppsFocusAndPauseReachTheComponentsOfActiveNodesInTreeOrder) {
    const auto root = BuildPair();
    root->Find("A")->GetComponent<Tracer>()->SetEnabled(false);
    const auto hidden = Build(R"({"name": "H", "Tracer": {}})", root);
    hidden->SetActive(false);
    // Drops the notes of waking and disabling, which are not under test here.
    TakeTrace();
    Runtime::SetPaused(true);
    Runtime::SetFocus(false);
    // A is disabled and still told; H is on an inactive node and is not. The order is that of the
    // tree, so A comes before B despite their wake order.
    EXPECT_THAT(TakeTrace(), ElementsAre("A.Pause", "B.Pause", "A.Blur", "B.Blur"));
}

TEST(Lifecycle, InactiveNodesSleepAndDisabledComponentsOnlyWake) {
    const auto node = Build(R"({"name": "N", "active": false, "Tracer": {"enabled": false}})");
    RunFrames();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // Building adds "(Clone)" to the name of the root, so the plain name is set again to keep the
    // trace short.
    node->SetName("N");
    node->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("N.Awake"));

    const auto tracer = node->GetComponent<Tracer>();
    // Each switch calls its hook at once, not in the next frame, while Start waits for the frame
    // and comes only once.
    for (const bool enabled : {true, false, true}) {
        tracer->SetEnabled(enabled);
    }
    RunFrames();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("N.Enable", "N.Disable", "N.Enable", "N.Start", "N.Update", "N.Late"));
}

TEST(Lifecycle, ANodeThatHidesItselfWhileWakingIsNeverEnabled) {
    const auto node = Node::Create("N");
    // Adding a component to an active node would wake it at once, before the callback could be
    // set. So the node is switched off first and woken by hand.
    node->SetActive(false);
    node->AddComponent<Tracer>()->onAwake = {node, [node] { node->SetActive(false); }};
    node->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("N.Awake"));
}

TEST(Ref, StaysEmptyWhenItsSlotIsReusedAndFaultsWithoutStoppingTheFrame) {
    const auto gone = Node::Create("Gone");
    gone->Destroy();
    RunFrames();
    const auto node = Node::Create("N");
    EXPECT_FALSE(gone);
    EXPECT_NE(gone, node);

    node->SetActive(false);
    // Using the dead reference throws inside Awake. The fault is logged, and the component is
    // enabled all the same.
    node->AddComponent<Tracer>()->onAwake = {node, [gone] { gone->SetName("x"); }};
    node->SetActive(true);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("a destroyed engine::Node")));
    EXPECT_THAT(TakeTrace(), ElementsAre("N.Awake", "N.Enable"));
}

TEST(Ref, PrintsWhatItGivesInAFailedTest) {
    const auto node = Node::Create("N");
    const Ref<Tracer> tracer = node->AddComponent<Tracer>();
    const Ref<Node> gone = Node::Create("Gone");
    gone->Destroy();
    RunFrames();
    EXPECT_EQ(testing::PrintToString(tracer), "Tracer on N");
    EXPECT_EQ(testing::PrintToString(gone), "a destroyed object");
    EXPECT_EQ(testing::PrintToString(Ref<Node>()), "nothing");
}

TEST(Node, KeepsItsWorldPoseUnderMirroredAndFlattenedParents) {
    const auto mirror = Build(R"({"position": [1, 2], "scale": [-2, 2], "rotation": [0, 0, 90]})");
    const auto node = Build(R"({"position": [5, 7]})");
    node->SetParent(mirror);
    EXPECT_NEAR(glm::distance(node->Position(), Vec3(5, 7, 0)), 0, 1e-5);
    // The mirrored, turned and doubled parent must not show in the child: one unit along its own x
    // is still one unit along the world's.
    EXPECT_NEAR(glm::distance(node->LocalToWorld({1, 0, 0}), Vec3(6, 7, 0)), 0, 1e-5);

    const auto local = Build(R"({"position": [1, 0]})");
    local->SetParent(mirror, Keep::LocalPose);
    EXPECT_EQ(local->LocalPosition(), Vec3(1, 0, 0));
    // The local (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (1, 2),
    // which gives (1, 0) again.
    EXPECT_NEAR(glm::distance(local->Position(), Vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_EQ(local->WorldScale(), Vec3(-2, 2, 1));

    mirror->SetLocalScale(Vec3(0));
    node->SetPosition(Vec2(3, 3));
    // A parent flattened to nothing has no local point that reaches (3, 3), so the position
    // becomes zero instead of dividing by zero.
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
    // The node is a child of the mirror, so this would close a loop in the tree.
    EXPECT_THROW(mirror->SetParent(node), std::logic_error);
}

TEST(Node, FindsComponentsInTreeOrderByKindOrExactType) {
    const auto root = Build(R"({"name": "R", "Tracer": {}, "children": [
        {"name": "A", "active": false, "Tracer": {}, "children": [{"name": "A1", "Tracer": {}}]},
        {"name": "B", "Tracer": {"enabled": false}, "children": [{"name": "B1", "Tracer": {}}]}]})");
    const auto names = [](const std::vector<Ref<Tracer>>& found) {
        std::vector<std::string> result;
        for (const auto& tracer : found) {
            result.push_back(tracer->Name());
        }
        return result;
    };
    // Only inactive nodes are left out, along with everything below them; B's disabled component
    // is still found.
    EXPECT_THAT(names(root->GetComponentsInChildren<Tracer>()), ElementsAre("R(Clone)", "B", "B1"));
    EXPECT_THAT(names(root->GetComponentsInChildren<Tracer>(Inactive::Include)),
                ElementsAre("R(Clone)", "A", "A1", "B", "B1"));
    // The search begins at the node itself and goes upwards, and it takes in inactive nodes
    // without being asked to.
    EXPECT_THAT(names(root->Find("A/A1")->GetComponentsInParent<Tracer>()),
                ElementsAre("A1", "A", "R(Clone)"));
    EXPECT_THAT(names(FindAllInScene<Tracer>()), ElementsAre("R(Clone)", "B", "B1"));
    EXPECT_EQ(root->Find("B/B1")->GetComponentInParent<Tracer>()->Name(), "B1");
    EXPECT_TRUE(root->GetComponent<Component>().As<Tracer>());
    // The plain search accepts any derived component, while this one wants the very type, and no
    // component here is a bare Component.
    EXPECT_FALSE(root->GetComponentOfExactType(typeid(Component)));
    EXPECT_TRUE(root->GetComponentOfExactType(typeid(Tracer)));
}

// Each answer of a search by kind is kept for the type of component asked about, never for the component.
TEST(Node, AKindIsToldApartForEachTypeOfComponentWhateverWasAskedBefore) {
    const auto root = Build(R"({"name": "R", "Tracer": {}, "children": [{"name": "M", "Maker": {}}]})");
    const auto maker = root->Find("M");
    // The second round asks once the answers are already kept, so a wrongly shared answer would
    // show there.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(root->GetComponent<Tracer>());
        EXPECT_FALSE(maker->GetComponent<Tracer>());
        EXPECT_FALSE(root->GetComponent<Maker>());
        EXPECT_TRUE(maker->GetComponent<Maker>());
        EXPECT_TRUE(maker->GetComponent<Component>());
        EXPECT_TRUE(root->GetComponent<Object>());
    }
}

TEST(Scenes, HoldActivationMergeAndSpareLastingNodes) {
    support::Provide("scenes/order", R"(["test/First", "test/Second"])");
    support::Provide("test/First", R"({"children": [{"name": "Splash"}, {"name": "Keeper"}]})");
    support::Provide("test/Second", R"({"children": [{"name": "Game"}]})");
    const Scene first = Scenes::Open(0);
    Scenes::FindNode("Keeper")->KeepAcrossScenes();

    const auto load = Scenes::Load(1, SceneMode::Additive);
    // Has to be set before the next frame runs, or the scene could activate at once.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::progressWhenHeld);
    EXPECT_FALSE(Scenes::FindNode("Game"));

    load->allowActivation = true;
    RunFrames();
    // Moves what is left of the first scene into the loaded one, so that the next load has Splash
    // to clear away.
    Scenes::Merge(first, load->scene);
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    EXPECT_EQ(Scenes::Active().Roots().size(), 2u);

    // Loading without the additive mode replaces the current scene and spares only what was marked
    // to last.
    Scenes::Load(1);
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindNode("Splash"));
    EXPECT_TRUE(Scenes::FindNode("Keeper"));
}

TEST(Runtime, ResetForgetsEverythingWithoutCallingHooks) {
    static Global<int> lives(3);
    *lives = 0;
    const auto root = BuildPair();
    Runtime::Reset();
    EXPECT_FALSE(root);
    // The trace is itself a Global, so the reset also clears the notes made when the pair woke.
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(*lives, 3);
}

TEST(Lifecycle, AComponentThatWantsNoUpdatesGetsNoneUntilItAsksAgainWhereverItWasMeanwhile) {
    const auto sleeper = Node::Create("S")->AddComponent<Sleeper>();
    RunFrames(3);
    EXPECT_EQ(sleeper->updates, 1);

    sleeper->Wake();
    // Asking twice must not bring two updates a frame: three frames take the count from 1 to 4.
    sleeper->Wake();
    RunFrames(3);
    EXPECT_EQ(sleeper->updates, 4);

    // Clearing the flag alone does not stop the updates at once. One more comes, finds no work and
    // ends them, giving 5.
    sleeper->working = false;
    RunFrames(3);
    EXPECT_EQ(sleeper->updates, 5);

    // Asked for while switched off, the updates come once it is back, and only once a frame.
    sleeper->SetEnabled(false);
    sleeper->Wake();
    RunFrames();
    EXPECT_EQ(sleeper->updates, 5);
    sleeper->SetEnabled(true);
    sleeper->Wake();
    RunFrames(2);
    EXPECT_EQ(sleeper->updates, 7);
}

} // namespace
} // namespace engine
