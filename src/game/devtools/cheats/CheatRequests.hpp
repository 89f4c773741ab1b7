#pragma once

#include <memory>

#include "game/devtools/cheats/CheatMethodInfo.hpp"

namespace trovelle {

/// What the cheats that are applied may ask of the testers' service, all of them together. Pushed news may
/// bring a hundred cheats of sixteen calls each, and each call sends the device's id, an address or the push
/// token, or fetches a snapshot of megabytes: so a method's call goes only when no call of the same method
/// is still on its way nor went a moment ago, and the same call not again within a while. A tester's own
/// taps in the QA menu are not judged.
namespace CheatRequests {

constexpr double secondsBetweenCallsOfAMethod = 1;
constexpr double secondsBeforeTheSameCall = 30;
/// A call whose answer has not come in this time is no longer waited for, whatever became of it.
constexpr double longestWaitSeconds = 60;

/// While a cheat is applied. The calls that it may not make are told of once, when it ends, in the log, a
/// toast and the QA menu's result line, not once a call: a hundred cheats would otherwise bring thousands.
class Applying {
public:
    explicit Applying(std::string cheatName);
    ~Applying();
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

    /// Whether the call may be made now; when not, it is counted to tell of.
    bool Admits(const CheatMethodInvokeInfo& call);
    /// Made, or refused without a word, from here.
    void Make(const CheatMethodInvokeInfo& call);

private:
    std::string cheatName;
    int refused = 0;
    Applying* outer = nullptr;
};

/// For a request that a cheat's call sends: that call is on its way for as long as this is kept. Null
/// outside a cheat's call.
std::shared_ptr<void> OnItsWay();

} // namespace CheatRequests

} // namespace trovelle
