#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/server/Database.hpp"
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
    // requests. A record's requests wait in a lane of the account that their token belongs to, so that a
    // round of all accounts reads each record once at most, however many tokens strangers make for theirs.
    static constexpr size_t mostWaitingInLane = 16;
    static constexpr size_t mostWaitingSlowly = 512;

    /// The lane of a request: the account that it names, if any (by its token, or an address in a body of
    /// JSON, a tester's in a form), and within it the install that sends it. Strangers who keep guessing an
    /// owner's password from installs of their own had filled the lane of the address, so that the owner's
    /// own install was answered 503 for as long as they went on; each install waits in a lane of its own now.
    static std::string LaneOf(const WireRequest& request);
    /// The lane of an owned route's request, by its token alone, until the thread that answers has asked
    /// whose it is (`Next`): a request never waits in an account's lane but by a token of that account's.
    static std::string LaneOfToken(const WireRequest& request) {
        return unsettled + request.Header("authorization");
    }
    /// The account part of a lane's name.
    static std::string AccountOfLane(const std::string& lane) { return lane.substr(0, lane.find('\n')); }
    /// The "address" of sign-ins by a one-time code, such as a game-services player's, which name none:
    /// within it each waits by its code, and one that the server gave is known. No checked address holds a
    /// control.
    static constexpr std::string_view signInsByCode = "\x02code";

    /// Whether the account of an address already knows the install that sends this proof, asked of the
    /// server's records. The routes that keep them, the accounts' and the testers', each tell how.
    using KnownInstall = std::function<bool(Database&, const std::string& address, const std::string& proof)>;
    static bool KnowInstallsBy(KnownInstall known) {
        Knowing().push_back(std::move(known));
        return true;
    }
    /// Whether the lane's install is one that its account already knows; an unknown one when nobody told how.
    static bool IsKnown(Database& database, const std::string& lane);
    /// Whether a lane's install is known, asked once for each lane on the thread that answers.
    using KnownLane = std::function<bool(const std::string& lane)>;
    /// Whose a token is, such as "id" and the account's uid, asked of the server's records on the thread
    /// that answers; empty for a token that names nobody.
    using TokenOwner = std::function<std::string(const std::string& authorization)>;

    bool IsEmpty() const { return waiting == 0; }

    /// False, and the job is not taken, when its lane or all of them are full.
    bool Add(const std::string& route, std::string lane, Job&& job) {
        if (lane.starts_with(unsettled)) {
            const auto owner = owners.find(lane.substr(1));
            if (owner != owners.end()) {
                lane = owner->second;
            }
        }
        RouteLanes& lanes = routes[route];
        lanes.byUse = lane.starts_with(owned) || lane.starts_with(unsettled);
        AccountLanes& account = lanes.accounts[AccountOfLane(lane)];
        if (account.installs.empty()) {
            account.since = ++ticks;
        }
        std::deque<Job>& jobs = account.installs[lane].jobs;
        if (jobs.size() >= mostWaitingInLane || waiting >= mostWaitingSlowly) {
            Forget(route, lane);
            return false;
        }
        job.route = route;
        job.lane = lane;
        jobs.push_back(std::move(job));
        ++waiting;
        return true;
    }

    /// The first of the next route's, after the last one taken, of the account that the turns pick, and
    /// within it of an install that the account knows before any other. There must be one.
    Job Next(const KnownLane& known, const TokenOwner& owner) {
        Settle(owner);
        const auto route = NextRoute();
        lastRoute = route->first;
        const auto account = route->second.NextAccount(known);
        const auto install = account->second.NextInstall(known);
        Job job = std::move(install->second.jobs.front());
        install->second.jobs.pop_front();
        // Asked again before its next turn: the answer to this one may give the install a fresh proof, after
        // which whoever saw the old one on its way, and keeps the lane busy with it, is a stranger.
        install->second.known.reset();
        --waiting;
        // Its next waits for one of each other account's that waits now.
        account->second.since = ++ticks;
        Forget(route->first, job.lane);
        return job;
    }

    /// Counts an account as answered when its request was granted. A refusal does not: two strangers who kept
    /// guessing an owner's password, each guess refused at once, had kept the owner's account "answered a
    /// moment ago", so that each of the owner's sign-ins waited behind every account that other strangers
    /// kept busy. A request by token counts whatever its answer, since only the token's holder waits in that
    /// lane: a stranger's guests whose large writes were refused would otherwise stay "never answered", ahead
    /// of every player.
    void Answered(const Job& job, int status, std::chrono::steady_clock::duration took) {
        constexpr int granted = 200;
        const auto route = routes.find(job.route);
        if ((status == granted || job.lane.starts_with(owned)) && route != routes.end()) {
            route->second.Served(job.lane, ++turns, took);
        }
    }

private:
    /// What begins the lane of a request by token: whose the token is not yet asked, or asked.
    static constexpr char unsettled = '\x02';
    static constexpr char owned = '\x01';
    /// Tokens whose owner was asked, kept for a few thousand; a longer head than any token of ours, "Bearer "
    /// and 64 digits, names nobody and is not kept, or a stranger's heads of kilobytes would take megabytes.
    static constexpr size_t mostOwnersKept = 4096;
    static constexpr size_t longestToken = 128;

    /// An account's address and the install's proof in a body of JSON, or a tester's address in a form and
    /// the proof in its head, or `signInsByCode` and the code.
    static std::pair<std::string, std::string> NamesOf(const WireRequest& request);

    static std::vector<KnownInstall>& Knowing() {
        static std::vector<KnownInstall> known;
        return known;
    }

    /// One install's requests.
    struct InstallLane {
        std::deque<Job> jobs;
        std::optional<bool> known;
    };

    /// An account's lanes, one for each install. The installs that the account knows, by a proof that the
    /// server gave them (for the password, a new account or a reset link followed), are answered before any
    /// other: strangers who kept guessing the owner's password, each from a made-up install, had each had a
    /// turn before the owner's own install, which waited 13 s behind two hundred of them while other lanes
    /// were busy. The others take turns by how long their first has waited, so that a new player's first
    /// sign-in from a fresh phone waits for one of each stranger's at most.
    struct AccountLanes {
        std::map<std::string, InstallLane>::iterator NextInstall(const KnownLane& known) {
            const auto oldest = [](const auto& lane) { return lane.second.jobs.front().read; };
            auto first = installs.end();
            for (auto lane = installs.begin(); lane != installs.end(); ++lane) {
                if (IsKnownInstall(*lane, known) &&
                    (first == installs.end() || oldest(*lane) < oldest(*first))) {
                    first = lane;
                }
            }
            return first != installs.end() ? first : std::ranges::min_element(installs, {}, oldest);
        }

        /// Whether any install that waits is one that the account knows.
        bool KnowsAnyWaiting(const KnownLane& known) {
            return std::ranges::any_of(installs, [&](auto& lane) { return IsKnownInstall(lane, known); });
        }

        /// Asked once for each lane, until its next turn.
        static bool IsKnownInstall(std::pair<const std::string, InstallLane>& lane, const KnownLane& known) {
            if (!lane.second.known) {
                lane.second.known = known(lane.first);
            }
            return *lane.second.known;
        }

        std::map<std::string, InstallLane> installs;
        /// When it last had a turn, or began to wait.
        uint64_t since = 0;
    };

    /// A route's lanes. Its accounts take turns two ways, one after the other. The account answered longest
    /// ago, by when each was last answered, kept for a few thousand, so that an owner who signs in on a new
    /// phone waits for no stranger who keeps signing in to accounts of their own, however many they have:
    /// theirs were all answered a moment ago. And the account that has waited longest since its last turn, so
    /// that an owner who tries again at once, after a slip of the finger, waits behind one of each of theirs
    /// at most, even while strangers name a fresh address each time, which the first way would always answer
    /// first. An account counts once however many installs wait for it: two hundred clients signing in to
    /// one address, even one without an account, had held every other player's sign-in behind all of theirs.
    /// For a route by token the first way takes the account whose answers took least time lately instead:
    /// a hundred guests who kept reading records of some megabytes, one token each, had each been answered
    /// longer ago than a player who read their own small record a second time a few seconds after the first,
    /// who so waited for a read of each of theirs, some seconds; the player's reads take a moment each.
    struct RouteLanes {
        static constexpr size_t mostRemembered = 4096;
        /// How soon the time that an account's answers took is half forgotten: longer than a round of all the
        /// records, at most 512 MB, takes to read on a busy machine.
        static constexpr double halfLifeSeconds = 10;

        std::map<std::string, AccountLanes>::iterator NextAccount(const KnownLane& known) {
            byAge = !byAge;
            if (!byAge) {
                return std::ranges::min_element(accounts, {},
                                                [](const auto& lane) { return lane.second.since; });
            }
            if (byUse) {
                const auto now = std::chrono::steady_clock::now();
                return std::ranges::min_element(accounts, {}, [&](const auto& lane) {
                    return std::pair(UseOf(lane.first, now), lane.second.since);
                });
            }
            // Of those never answered, or not for long, the one that has waited longest.
            return std::ranges::min_element(accounts, {}, [&](auto& lane) {
                return std::pair(FirstWayTurnOf(lane, known), lane.second.since);
            });
        }

        /// When the first way counts an account as last granted. An address that was never granted, and whose
        /// installs that wait are all unknown to it, counts as granted just now: strangers who name a fresh
        /// address each time, each refused, are never granted, and had each gone before an owner's first
        /// sign-in from the install that created the account, or before one who last signed in minutes ago,
        /// each turn beside a read of a large record, 20 s behind two hundred of them. An address never
        /// granted goes first still when an install that it knows waits, and so does a token's account, since
        /// only its holder waits there and any answer counts.
        uint64_t FirstWayTurnOf(std::pair<const std::string, AccountLanes>& lane,
                                const KnownLane& known) const {
            const uint64_t last = LastTurnOf(lane.first);
            if (last != 0 || lane.first.starts_with(owned) || lane.second.KnowsAnyWaiting(known)) {
                return last;
            }
            // After the latest grant, or it would go before the one account that was granted then.
            return latestTurn + 1;
        }

        uint64_t LastTurnOf(const std::string& account) const {
            const auto found = lastTurns.find(account);
            return found == lastTurns.end() ? 0 : found->second;
        }

        void Served(const std::string& lane, uint64_t turn, std::chrono::steady_clock::duration took) {
            const std::string account = AccountOfLane(lane);
            if (lastTurns.size() >= mostRemembered && !lastTurns.contains(account)) {
                lastTurns.erase(std::ranges::min_element(lastTurns, {}, &Turns::value_type::second));
            }
            lastTurns[account] = turn;
            latestTurn = turn;
            if (byUse) {
                Use(account, std::chrono::duration<double>(took).count());
            }
        }

        /// The seconds that the account's answers took, each halved for every half-life since.
        double UseOf(const std::string& account, std::chrono::steady_clock::time_point now) const {
            const auto found = uses.find(account);
            if (found == uses.end()) {
                return 0;
            }
            const double since = std::chrono::duration<double>(now - found->second.at).count();
            return found->second.seconds * std::exp2(-since / halfLifeSeconds);
        }

        /// Adds an answer's time; the account that used least makes way when too many are kept, since
        /// forgetting it favours it least.
        void Use(const std::string& account, double seconds) {
            const auto now = std::chrono::steady_clock::now();
            if (uses.size() >= mostRemembered && !uses.contains(account)) {
                uses.erase(std::ranges::min_element(uses, {},
                                                    [&](const auto& use) { return UseOf(use.first, now); }));
            }
            uses[account] = {UseOf(account, now) + seconds, now};
        }

        /// Moves an account's requests into the lanes that `laneOf` names; an account that did not wait
        /// yet waits since the moved one began to.
        void Settle(const std::string& from, const std::function<std::string(const std::string&)>& laneOf) {
            AccountLanes moved = std::move(accounts.at(from));
            accounts.erase(from);
            for (auto& [lane, install] : moved.installs) {
                const std::string to = laneOf(lane);
                const auto [account, fresh] = accounts.try_emplace(AccountOfLane(to));
                if (fresh) {
                    account->second.since = moved.since;
                }
                for (Job& job : install.jobs) {
                    job.lane = to;
                    account->second.installs[to].jobs.push_back(std::move(job));
                }
            }
        }

        /// The time that an account's answers took, as it was at a moment.
        struct Used {
            double seconds = 0;
            std::chrono::steady_clock::time_point at;
        };

        using Turns = std::map<std::string, uint64_t>;
        std::map<std::string, AccountLanes> accounts;
        Turns lastTurns;
        std::map<std::string, Used> uses;
        /// The turn of the latest grant of this route's.
        uint64_t latestTurn = 0;
        bool byAge = false;
        /// Whether its requests name their account by a token.
        bool byUse = false;
    };

    /// The lane of a token's request once its owner is known: in the lane of the owner's account, and within
    /// it of the token, so that one stranger's guest with sixteen tokens waits as one account, not sixteen.
    /// The tokens that name nobody wait in one lane together, each answered at once as refused.
    std::string OwnedLane(const std::string& authorization, const TokenOwner& owner) {
        const std::string nobody(1, owned);
        if (authorization.size() > longestToken) {
            return nobody + '\n';
        }
        const auto known = owners.find(authorization);
        if (known != owners.end()) {
            return known->second;
        }
        if (owners.size() >= mostOwnersKept) {
            owners.clear();
        }
        return owners[authorization] = owned + owner(authorization) + '\n' + authorization;
    }

    /// Moves the requests by token that came since the last turn into the lanes of their owners' accounts.
    void Settle(const TokenOwner& owner) {
        for (auto& [route, lanes] : routes) {
            std::vector<std::string> tokens;
            for (const auto& [account, waiting] : lanes.accounts) {
                if (account.starts_with(unsettled)) {
                    tokens.push_back(account);
                }
            }
            for (const auto& token : tokens) {
                lanes.Settle(token,
                             [&](const std::string& lane) { return OwnedLane(lane.substr(1), owner); });
            }
        }
    }

    /// Lets an empty lane go, and an account with none. A route's turns are kept while it has none.
    void Forget(const std::string& route, const std::string& lane) {
        auto& accounts = routes.at(route).accounts;
        const auto account = accounts.find(AccountOfLane(lane));
        auto& installs = account->second.installs;
        if (installs.at(lane).jobs.empty()) {
            installs.erase(lane);
        }
        if (installs.empty()) {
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
    /// For each token, the lane that its owner's requests wait in.
    std::map<std::string, std::string> owners;
    std::string lastRoute;
    size_t waiting = 0;
    uint64_t turns = 0;
    uint64_t ticks = 0;
};

} // namespace services
