/*
 * Gathers named parameters of three types into one list, sends them with the event's name, and
 * lets the flowchart go on. The sources are read when the command is entered, so the event carries
 * the values of that moment.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"

namespace trovelle {

/// Sends an analytics event whose parameters may come from the flowchart's variables.
class SendFirebaseAnalitics : public engine::Command {
    template <class T>
    using Sources = engine::OrderedMap<std::string, engine::Source<T>>;

    void OnEnter() override {
        AnalyticsParameters parameters;
        // Generic, because the three maps differ in their value type. A name used in two of the
        // maps is added twice, since nothing here merges the entries.
        const auto add = [&parameters](const auto& sources) {
            for (const auto& [name, source] : sources) {
                // An unnamed parameter is one that the conversation's author has not finished.
                if (!name.empty()) {
                    parameters.push_back({name, source.Value()});
                }
            }
        };
        // The order of these calls is the order in the list: texts, then whole numbers, then
        // floats.
        add(stringParameters);
        add(intParameters);
        add(floatParameters);
        ZMAnalyticsAdapter::SendEvent(eventName.Value(), parameters);
        Continue();
    }

    engine::TextSource eventName;
    Sources<std::string> stringParameters;
    Sources<int> intParameters;
    Sources<float> floatParameters;

    DESCRIBED(SendFirebaseAnalitics);
};

DESCRIBE(SendFirebaseAnalitics, engine::Command) {
    type.Field("eventName", &SendFirebaseAnalitics::eventName).Required();
    type.Field("stringParameters", &SendFirebaseAnalitics::stringParameters);
    type.Field("intParameters", &SendFirebaseAnalitics::intParameters);
    type.Field("floatParameters", &SendFirebaseAnalitics::floatParameters);
}

} // namespace trovelle
