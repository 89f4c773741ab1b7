/*
 * Registers commands that shift the clock, switch airplane mode and send the window events of a
 * pause or a resume, and conditions on the scheduled notifications and the recorded device calls.
 * The commands act on the simulation or on the device's shared state. A condition reads its words
 * once and hands back a check, which answers nothing when it holds and otherwise says why it does
 * not.
 */
#include "apps/driver/Command.hpp"
#include "apps/driver/Sabotage.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Notifications.hpp"

#include <fmt/format.h>

#include <map>

namespace driver {
namespace {

using namespace engine;
using Kind = WindowEvent::Kind;

/// Reads "+90m", "-1d" or a date to go to.
TimeSpan ReadClockChange(const std::string& text) {
    const std::map<char, TimeSpan> units = {{'s', TimeSpan::FromSeconds(1)},
                                            {'m', TimeSpan::FromMinutes(1)},
                                            {'h', TimeSpan::FromHours(1)},
                                            {'d', TimeSpan::FromDays(1)}};
    // A date is tried first and becomes its distance from now, so both forms end as a span that
    // Clock::Shift can take.
    if (const auto date = DateTime::Parse(text)) {
        return date->ToUniversalTime() - Clock::UtcNow();
    }
    // The last character is the unit and the rest the count: "-1d" gives -1 times a day, while
    // "90" fails because '0' is no unit.
    const auto count = ParseDouble(text.substr(0, text.size() - 1));
    if (!count || !units.contains(text.back())) {
        throw Failure("expected a change such as +90m (s, m, h or d), or a date");
    }
    return units.at(text.back()) * *count;
}

const Command clock("clock +90m", [](Simulation& game, Arguments& words) {
    Clock::Shift(ReadClockChange(words.Word("a change such as +90m")));
    game.Step();
});

const Command offline("offline", [](Simulation&, Arguments&) { Device::SetAirplaneMode(true); });

const Command online("online", [](Simulation&, Arguments&) { Device::SetAirplaneMode(false); });

const Command pause("pause", [](Simulation& game, Arguments&) {
    game.Send({Kind::FocusLost});
    game.Send({Kind::Hidden});
    Sabotage::OnPaused();
});

// Mirrors pause in reverse, shown before focused, and then runs a step.
const Command resume("resume", [](Simulation& game, Arguments&) {
    game.Send({Kind::Shown});
    game.Send({Kind::FocusGained});
    game.Step();
});

const Command printCalls("print calls", [](Simulation&, Arguments&) {
    for (const std::string& call : Device::RecordedCalls()) {
        fmt::print("{}\n", call);
    }
});

const Condition reminders("reminders", [](Arguments&) -> Condition::Check {
    return []() -> std::optional<std::string> {
        if (!Notifications::Scheduled().empty()) {
            return std::nullopt;
        }
        return "no notification is scheduled";
    };
});

const Condition call("call BEGINNING", [](Arguments& words) -> Condition::Check {
    // The beginning is held by value because the check outlives the reading of the words.
    return [beginning = words.Rest()]() -> std::optional<std::string> {
        const auto matches = [&](const std::string& recorded) { return recorded.starts_with(beginning); };
        if (std::ranges::any_of(Device::RecordedCalls(), matches)) {
            return std::nullopt;
        }
        return "the device has had no such call";
    };
});

} // namespace
} // namespace driver
