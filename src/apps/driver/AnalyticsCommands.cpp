/*
 * Lets a script ask whether an analytics event was sent, and print those that were. The condition
 * takes its words once, when the line is read, and gives back a check that goes through the log
 * afresh at each call, so that it can start to hold later.
 */
#include <fmt/format.h>

#include "apps/driver/Command.hpp"
#include "services/analytics/AnalyticsLog.hpp"

namespace driver {
namespace {

using services::AnalyticsEvent;
namespace AnalyticsLog = services::AnalyticsLog;

// Compares as text: the word level=3 matches a parameter named level whose value is written 3.
bool HasParameter(const AnalyticsEvent& event, const std::string& wanted) {
    return std::ranges::any_of(event.parameters, [&](const services::AnalyticsParameter& parameter) {
        return parameter.name + "=" + parameter.ValueText() == wanted;
    });
}

Condition::Check ReadEvent(Arguments& words) {
    const std::string name = words.Word("an event's name");
    std::vector<std::string> parameters;
    while (!words.AtEnd()) {
        parameters.push_back(words.Word("KEY=VALUE"));
    }
    return [name, parameters]() -> std::optional<std::string> {
        std::string obstacle = "no such event was sent";
        for (const AnalyticsEvent& event : AnalyticsLog::Events()) {
            if (event.name != name) {
                continue;
            }
            // One event must carry all the parameters; they are not gathered from several. With no
            // parameters given, the name alone is enough.
            if (std::ranges::all_of(parameters,
                                    [&](const auto& each) { return HasParameter(event, each); })) {
                return std::nullopt;
            }
            // Overwritten by each event of that name that falls short, so the last one is
            // reported.
            obstacle = "it was last sent as " + event.ToString();
        }
        return obstacle;
    };
}

const Condition sent("event NAME [KEY=VALUE ...]", ReadEvent);

const Command print("print events", [](Simulation&, Arguments&) {
    for (const AnalyticsEvent& event : AnalyticsLog::Events()) {
        fmt::print("{}\n", event.ToString());
    }
});

} // namespace
} // namespace driver
