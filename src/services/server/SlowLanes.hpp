#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "services/server/RequestReader.hpp"

namespace services {

/// A request read whole, for the thread that answers.
struct Job {
    uint64_t connection;
    WireRequest request;
    std::chrono::steady_clock::time_point read;
    /// Where it waited, for a request of a route that takes long.
    std::string route;
    std::string lane;
};

/// The requests of the routes that take long, in lanes of each route and account, which take turns.
class SlowLanes {
public:
    // Requests of a route that takes long wait in a lane of that route's own, and within it of the account
    // that they name; the routes take turns, and within each the accounts. So a flood of one kind, such as
    // registrations or resets, delays the others' by one answer of it at most, and strangers who keep signing
    // in to accounts of their own, with their right passwords, delay an owner's sign-in by one hash each
    // rather than fill the lane that it waits in. A lane holds only so many, each a tenth of a second or so,
    // beyond which the server is busy for that kind alone; all of them together hold a few hundred small
    // requests.
    static constexpr size_t mostWaitingInLane = 16;
    static constexpr size_t mostWaitingSlowly = 512;

    /// The lane of a request: the account that it names, if any (by its token, or an address in a body of
    /// JSON, a tester's in a form), and within it the install that sends it. Strangers who keep guessing an
    /// owner's password from installs of their own had filled the lane of the address, so that the owner's
    /// own install was answered 503 for as long as they went on; each install waits in a lane of its own now,
    /// and an account's lanes are answered in turn with one another.
    static std::string LaneOf(const WireRequest& request);
    /// The account part of a lane's name.
    static std::string AccountOfLane(const std::string& lane) { return lane.substr(0, lane.find('\n')); }

    bool IsEmpty() const { return waiting == 0; }

    /// False, and the job is not taken, when its lane or all of them are full.
    bool Add(const std::string& route, const std::string& account, Job&& job) {
        std::deque<Job>& lane = routes[route].accounts[account];
        if (lane.size() >= mostWaitingInLane || waiting >= mostWaitingSlowly) {
            Forget(route, account);
            return false;
        }
        job.route = route;
        job.lane = account;
        lane.push_back(std::move(job));
        ++waiting;
        return true;
    }

    /// The first of the next route's, after the last one taken, of the account answered longest ago. There
    /// must be one.
    Job Next() {
        const auto route = NextRoute();
        lastRoute = route->first;
        RouteLanes& lanes = route->second;
        const auto account = lanes.NextAccount();
        Job job = std::move(account->second.front());
        account->second.pop_front();
        --waiting;
        Forget(route->first, account->first);
        return job;
    }

    /// Counts an account as answered when its request was granted. A refusal does not: two strangers who kept
    /// guessing an owner's password, each guess refused at once, had kept the owner's account "answered a
    /// moment ago", so that each of the owner's sign-ins waited behind every account that other strangers
    /// kept busy.
    void Answered(const Job& job, int status) {
        constexpr int granted = 200;
        const auto route = routes.find(job.route);
        if (status == granted && route != routes.end()) {
            route->second.Served(job.lane, ++turns);
        }
    }

private:
    /// An account's address and the install's proof in a body of JSON, or a tester's address in a form and
    /// the proof in its head.
    static std::pair<std::string, std::string> NamesOf(const WireRequest& request);

    /// A route's lanes. Its accounts take turns two ways, one after the other. The account answered longest
    /// ago, by when each was last answered, kept for a few thousand, so that an owner who signs in on a new
    /// phone waits for no stranger who keeps signing in to accounts of their own, however many they have:
    /// theirs were all answered a moment ago. And the lane whose first request has waited longest, so that an
    /// owner who tries again at once, after a slip of the finger, waits behind one of each of theirs at most,
    /// even while strangers name a fresh address each time, which the first way would always answer first.
    struct RouteLanes {
        static constexpr size_t mostRemembered = 4096;

        std::map<std::string, std::deque<Job>>::iterator NextAccount() {
            byAge = !byAge;
            if (!byAge) {
                // The one whose first has waited longest.
                return std::ranges::min_element(accounts, {},
                                                [](const auto& lane) { return lane.second.front().read; });
            }
            // Of those never answered, or not for long, the one that came first.
            return std::ranges::min_element(accounts, {}, [&](const auto& lane) {
                return std::pair(LastTurnOf(lane.first), lane.second.front().read);
            });
        }

        uint64_t LastTurnOf(const std::string& lane) const {
            const auto found = lastTurns.find(AccountOfLane(lane));
            return found == lastTurns.end() ? 0 : found->second;
        }

        void Served(const std::string& lane, uint64_t turn) {
            const std::string account = AccountOfLane(lane);
            if (lastTurns.size() >= mostRemembered && !lastTurns.contains(account)) {
                lastTurns.erase(std::ranges::min_element(lastTurns, {}, &Turns::value_type::second));
            }
            lastTurns[account] = turn;
        }

        using Turns = std::map<std::string, uint64_t>;
        std::map<std::string, std::deque<Job>> accounts;
        Turns lastTurns;
        bool byAge = false;
    };

    /// Lets an empty lane go. A route's turns are kept while it has none.
    void Forget(const std::string& route, const std::string& account) {
        auto& accounts = routes.at(route).accounts;
        if (accounts.at(account).empty()) {
            accounts.erase(account);
        }
    }

    /// The next route after the last one taken that has a lane. There must be one.
    std::map<std::string, RouteLanes>::iterator NextRoute() {
        auto route = routes.upper_bound(lastRoute);
        for (size_t tried = 0; tried <= routes.size(); ++tried, ++route) {
            if (route == routes.end()) {
                route = routes.begin();
            }
            if (!route->second.accounts.empty()) {
                return route;
            }
        }
        throw std::logic_error("no request waits");
    }

    std::map<std::string, RouteLanes> routes;
    std::string lastRoute;
    size_t waiting = 0;
    uint64_t turns = 0;
};

} // namespace services
