/*
 * Checks in which frame coroutine tasks resume, stop and report failure. The helper coroutines
 * write through pointers into a test's locals; the test then runs a set number of frames and
 * compares. Spawn and StartRoutine run a task's first step before they return, so the totals below
 * include one step made before any frame has passed.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.hpp"
#include "engine/scene/Time.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using support::RunFrames;

// The hook runs before the increment: one that sees 2 is in the third step, and a final 3 proves
// that this step ran on to its end. The counter is only pointed to, so it must outlive the task.
Task<> CountFrames(int* count, std::function<void()> eachFrame = {}) {
    while (true) {
        if (eachFrame) {
            eachFrame();
        }
        ++*count;
        co_await NextFrame();
    }
}

// Takes the wait by value, since a temporary passed by reference would be gone when the coroutine
// resumes.
Task<> NoteEnd(Wait wait, int64_t* frame) {
    co_await wait;
    *frame = Time::Frame();
}

Task<int> Answer(bool fail) {
    co_await Frames(2);
    if (fail) {
        throw std::runtime_error("no answer");
    }
    co_return 42;
}

Task<> Ask(bool fail, int* answer) {
    *answer = co_await Answer(fail);
}

Ref<Component> MakeOwner() {
    return Node::Create("Owner")->AddComponent<Component>();
}

TEST(Task, WaitsEndInTheRightFrame) {
    Time::SetScale(0.5);
    // Frames last a sixtieth of a second, so at half scale Seconds(0.5) takes 60 of them and
    // RealSeconds(0.5) takes 30. A condition already met ends in frame 0, inside Spawn, but
    // Seconds(0) still waits one frame.
    const std::vector<std::pair<Wait, int64_t>> cases = {
        {NextFrame(), 1},
        {Frames(3), 3},
        {EndOfFrame(), 1},
        {Seconds(0), 1},
        {Seconds(0.5), 60},
        {RealSeconds(0.5), 30},
        {FixedStep(), 3},
        {Until([] { return true; }), 0},
        {While([] { return Time::Frame() < 7; }), 7},
    };
    Object owner;
    std::vector<int64_t> ended(cases.size(), -1);
    for (size_t index = 0; index < cases.size(); ++index) {
        owner.Spawn(NoteEnd(cases[index].first, &ended[index]));
    }
    RunFrames(70);
    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(ended[index], cases[index].second) << "case " << index;
    }
}

TEST(Task, RoutinesEndWithTheirNodeButSpawnedTasksOnlyWithTheirOwner) {
    const auto owner = MakeOwner();
    int routine = 0;
    int spawned = 0;
    owner->StartRoutine(CountFrames(&routine));
    owner->Spawn(CountFrames(&spawned));
    owner->SetEnabled(false);
    RunFrames();
    // Both counts are 2 by now. Switching off ends the routine for good; the spawned task reaches
    // 3 because it still gets a step after Destroy is called.
    owner->SetActive(false);
    owner->SetActive(true);
    owner->GetNode().Destroy();
    RunFrames(5);
    EXPECT_EQ(routine, 2);
    EXPECT_EQ(spawned, 3);
}

TEST(Task, ARoutineThatStopsItselfFinishesItsStep) {
    using Stopper = void (*)(Component& owner, Routine& routine);
    const Stopper stoppers[] = {
        [](Component& owner, Routine&) { owner.StopAllRoutines(); },
        [](Component&, Routine& routine) { routine.Stop(); },
        [](Component& owner, Routine&) { owner.SetActive(false); },
    };
    for (const Stopper stop : stoppers) {
        const auto owner = MakeOwner();
        int count = 0;
        // Declared ahead of its assignment because the hook refers to it.
        Routine routine;
        routine = owner->StartRoutine(CountFrames(&count, [&] {
            if (count == 2) {
                stop(*owner, routine);
            }
        }));
        RunFrames(9);
        EXPECT_EQ(count, 3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST(Task, ARoutineWhoseOwnerDiesInItsStepEndsThereAndReleasesItsWaiters) {
    auto owner = std::make_unique<Object>();
    int count = 0;
    const Routine routine = owner->Spawn(CountFrames(&count, [&] {
        if (count == 2) {
            owner.reset();
        }
    }));
    Object watcher;
    int64_t ended = -1;
    watcher.Spawn(NoteEnd(routine.operator co_await(), &ended));
    const int64_t start = Time::Frame();
    RunFrames(9);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(ended, start + 2);
}

TEST(Task, CancellingALinkedTokenStopsEveryBranch) {
    Object owner;
    auto other = std::make_unique<Object>();
    int count = 0;
    std::vector<Task<>> branches;
    branches.push_back(CountFrames(&count));
    branches.push_back(CountFrames(&count));
    // Each branch steps once inside Spawn and once in the next frame, making 4; the three frames
    // after the cancellation must add nothing.
    owner.Spawn(WhenAll(std::move(branches)),
                CancellationSource::Linked({other->DestructionToken()}).Token());
    RunFrames();
    other.reset();
    RunFrames(3);
    EXPECT_EQ(count, 4);
}

TEST(Task, GivesResultsAndReportsFailuresAsFaults) {
    Object owner;
    int answer = 0;
    int missing = 0;
    owner.Spawn(Ask(false, &answer));
    // The exception passes through the await in Ask before its assignment, so the result stays 0.
    owner.Spawn(Ask(true, &missing));
    RunFrames(2);
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(missing, 0);
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("no answer")));
}

} // namespace
} // namespace engine
