#include "services/server/RequestQueues.hpp"

#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace services {

void RequestQueues::AddQuick(Job&& job) {
    {
        const std::scoped_lock lock(queues);
        jobs.push_back(std::move(job));
    }
    jobsWaiting.notify_one();
}

bool RequestQueues::AddSlow(const std::string& route, const std::string& lane, Job&& job) {
    {
        const std::scoped_lock lock(queues);
        if (!slowLanes.Add(route, lane, std::move(job))) {
            return false;
        }
    }
    jobsWaiting.notify_one();
    return true;
}

std::optional<Job> RequestQueues::NextToAnswer(const SlowLanes::KnownLane& known,
                                               const SlowLanes::TokenOwner& owner) {
    std::unique_lock lock(queues);
    jobsWaiting.wait(lock, [this] { return stopping || !jobs.empty() || !slowLanes.IsEmpty(); });
    if (stopping) {
        return std::nullopt;
    }
    return NextJob(known, owner);
}

void RequestQueues::Answered(const Job& job, int status, Moment::duration took, Answer&& answer) {
    const std::scoped_lock lock(queues);
    slowLanes.Answered(job, status, took);
    Spent(job, took);
    answers.push_back(std::move(answer));
    Wake();
}

void RequestQueues::TakeAnswers(std::vector<Answer>& delayed) {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
    const std::scoped_lock lock(queues);
    std::ranges::move(answers, std::back_inserter(delayed));
    answers.clear();
}

void RequestQueues::Stop() {
    {
        const std::scoped_lock lock(queues);
        stopping = true;
    }
    jobsWaiting.notify_all();
    Wake();
}

bool RequestQueues::IsStopping() {
    const std::scoped_lock lock(queues);
    return stopping;
}

/// A quick one and a slow one in turn while both wait, and among the slow the next lane's after the last
/// one taken. Two clients can keep the quick queue from ever running dry, so quick ones first and always
/// would hold every password's check back for as long as they went on. After a slow one, quick ones go on
/// for as long as it took: two hundred clients asking anything quick, each answered in a moment, beside
/// a few who read a large record, had had one quick answer between reads of a tenth of a second, and
/// held the news, a guest and a token some twenty seconds behind theirs. The queues must be locked.
Job RequestQueues::NextJob(const SlowLanes::KnownLane& known, const SlowLanes::TokenOwner& owner) {
    const bool quickGoesOn = !quickTakenLast || quickSpent < slowTook;
    const bool quickTurn = slowLanes.IsEmpty() || (!jobs.empty() && quickGoesOn);
    quickTakenLast = quickTurn;
    if (!quickTurn) {
        return slowLanes.Next(known, owner);
    }
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

/// Counts how long the quick ones took since the last slow one, and how long that took.
void RequestQueues::Spent(const Job& job, Moment::duration took) {
    if (job.route.empty()) {
        quickSpent += took;
        return;
    }
    slowTook = took;
    quickSpent = {};
}

void RequestQueues::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

} // namespace services
