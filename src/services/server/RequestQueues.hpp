#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/server/Connection.hpp"
#include "services/server/SlowLanes.hpp"

namespace services {

/// A reply, for the thread that sends, and when it may be sent.
struct Answer {
    uint64_t connection;
    std::string wire;
    Moment due;
};

/// Where a request read whole waits for its answer, and its answer for the thread that sends it: the quick
/// ones in the order they came, those of the routes that take long in their lanes, each kind in turn. The
/// thread that reads and the one that answers meet only here.
class RequestQueues {
public:
    /// Written to for each answer, so that the thread that sends, which waits for every socket at once,
    /// wakes for it.
    explicit RequestQueues(int wake) : wake(wake) {}

    /// For the thread that answers, which it wakes.
    void AddQuick(Job&& job);
    /// False, and the job is not taken, when its lane or all of them are full.
    bool AddSlow(const std::string& route, const std::string& lane, Job&& job);

    /// Waits for the next job to answer; none once the server stops.
    std::optional<Job> NextToAnswer(const SlowLanes::KnownLane& known, const SlowLanes::TokenOwner& owner);
    /// Counts what the job's answer took, for the turns, and hands the answer to the thread that sends.
    void Answered(const Job& job, int status, Moment::duration took, Answer&& answer);
    /// Moves the answers given since it was last asked to the end of these.
    void TakeAnswers(std::vector<Answer>& delayed);

    /// Ends the waits of both threads.
    void Stop();
    bool IsStopping();

private:
    Job NextJob(const SlowLanes::KnownLane& known, const SlowLanes::TokenOwner& owner);
    void Spent(const Job& job, Moment::duration took);
    void Wake();

    const int wake;
    std::mutex queues;
    std::condition_variable jobsWaiting;
    std::deque<Job> jobs;
    // Those of the routes that take long.
    SlowLanes slowLanes;
    bool quickTakenLast = false;
    Moment::duration quickSpent{};
    Moment::duration slowTook{};
    std::deque<Answer> answers;
    bool stopping = false;
};

} // namespace services
