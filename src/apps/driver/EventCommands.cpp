/*
 * Lets a script test and print the analytics events in the log. The condition reads an event's
 * name and then takes every word left as a parameter, so nothing can follow it on its line.
 */
#include "apps/driver/Command.hpp"
#include "services/analytics/AnalyticsLog.hpp"

namespace driver {
namespace {

using services::AnalyticsEvent;
namespace AnalyticsLog = services::AnalyticsLog;

bool HasParameter(const AnalyticsEvent& event, const std::string& wanted) {
    return std::ranges::any_of(event.parameters, [&wanted](const services::AnalyticsParameter& parameter) {
        return parameter.name + "=" + parameter.ValueText() == wanted;
    });
}

Condition::Check ReadEventCondition(Arguments& words) {
    const std::string name = words.Word("an event");
    std::vector<std::string> parameters;
    while (!words.AtEnd()) {
        parameters.push_back(words.Word("a parameter"));
    }
    return [name, parameters]() -> std::optional<std::string> {
        for (const AnalyticsEvent& event : AnalyticsLog::Events()) {
            // One event must have the name and all the parameters; two events cannot share them
            // out. Parameters that were not asked for do not matter, and with none given the name
            // alone is enough.
            if (event.name == name && std::ranges::all_of(parameters, std::bind_front(HasParameter, event))) {
                return std::nullopt;
            }
        }
        return "no such event was sent";
    };
}

const Condition event("event NAME [KEY=VALUE...]", ReadEventCondition);

const Command print("print events", [](Simulation&, Arguments&) {
    for (const AnalyticsEvent& sent : AnalyticsLog::Events()) {
        fmt::print("{}\n", sent.ToString());
    }
});

} // namespace
} // namespace driver
