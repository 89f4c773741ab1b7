#include "game/devtools/cheats/CheatRequests.hpp"

#include <map>

#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "engine/scene/Time.hpp"
#include "game/devtools/cheats/CheatMethodInvoker.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"

namespace trovelle {
namespace {

/// The innermost cheat that is applied, and the method whose call it is making.
Global<CheatRequests::Applying*> applying;
Global<std::string> callingMethod;
/// By method, since when its call is on its way and which request that is, and when a cheat last called it;
/// by call, since when it was last made.
struct Sent {
    double since = 0;
    long number = 0;
};
Global<std::map<std::string, Sent>> onItsWaySince;
Global<long> requestsSent;
Global<std::map<std::string, double>> methodCalledAt;
Global<std::map<std::string, double>> madeAt;

std::string MethodKey(const CheatMethodInvokeInfo& call) {
    return engine::ToLower(call.classGUID) + " " + engine::ToLower(call.methodGUID);
}

std::string CallKey(const CheatMethodInvokeInfo& call) {
    std::string key = MethodKey(call);
    for (const auto& parameter : call.parameters) {
        key += '\n' + parameter.type + ' ' + parameter.value;
    }
    return key;
}

bool IsOnItsWay(const std::string& method) {
    const double now = engine::Time::RealNow();
    const auto since = onItsWaySince->find(method);
    const auto called = methodCalledAt->find(method);
    const bool waits =
        since != onItsWaySince->end() && now - since->second.since < CheatRequests::longestWaitSeconds;
    return waits || (called != methodCalledAt->end() &&
                     now - called->second < CheatRequests::secondsBetweenCallsOfAMethod);
}

/// Whether the same call was made a moment ago; the calls made long ago are forgotten on the way.
bool WasJustMade(const std::string& call) {
    const double now = engine::Time::RealNow();
    std::erase_if(*madeAt, [now](const auto& each) {
        return now - each.second >= CheatRequests::secondsBeforeTheSameCall;
    });
    return madeAt->contains(call);
}

} // namespace

CheatRequests::Applying::Applying(std::string cheatName)
    : cheatName(std::move(cheatName)), outer(std::exchange(*applying, this)) {}

CheatRequests::Applying::~Applying() {
    *applying = outer;
    if (refused > 0) {
        CheatsManager::Complain(fmt::format(
            "{}: {} of its calls to the testers' service are not made, since one of a kind is made at a "
            "time, "
            "at most one a second, and the same one not again within {:.0f} seconds",
            cheatName.empty() ? "A cheat" : "The cheat " + cheatName, refused, secondsBeforeTheSameCall));
    }
}

bool CheatRequests::Applying::Admits(const CheatMethodInvokeInfo& call) {
    if (!CheatMethodInvoker::Sends(call)) {
        return true;
    }
    const std::string key = CallKey(call);
    if (IsOnItsWay(MethodKey(call)) || WasJustMade(key)) {
        ++refused;
        return false;
    }
    (*madeAt)[key] = engine::Time::RealNow();
    (*methodCalledAt)[MethodKey(call)] = engine::Time::RealNow();
    return true;
}

void CheatRequests::Applying::Make(const CheatMethodInvokeInfo& call) {
    if (!Admits(call)) {
        return;
    }
    const std::string previous = std::exchange(*callingMethod, MethodKey(call));
    // Put back whether the call returns or throws, since a throw stops the cheat's later calls.
    try {
        CheatMethodInvoker::Invoke(call);
    } catch (...) {
        *callingMethod = previous;
        throw;
    }
    *callingMethod = previous;
}

std::shared_ptr<void> CheatRequests::OnItsWay() {
    if (!*applying || callingMethod->empty()) {
        return nullptr;
    }
    const std::string method = *callingMethod;
    const long number = ++*requestsSent;
    (*onItsWaySince)[method] = {engine::Time::RealNow(), number};
    // The call is no longer on its way once nothing keeps this, unless another of the method went since.
    return {nullptr, [method, number](void*) {
                const auto found = onItsWaySince->find(method);
                if (found != onItsWaySince->end() && found->second.number == number) {
                    onItsWaySince->erase(found);
                }
            }};
}

} // namespace trovelle
