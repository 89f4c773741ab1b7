// A sample cheat class, and a behaviour that lists and calls cheats as a tool would.

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "game/devtools/cheats/CheatMethodInvoker.hpp"

namespace trovelle {

/// The smallest example of a cheat class.
class TestCheatsDefinition : public CheatDefinition {
public:
    static void DoSomethingA() { Log::Error("AAA"); }
    static void DoSomethingB() { Log::Error("BBB"); }
    // The order of the parameters matters: the names in Methods and the values in InvokeMethod
    // follow it.
    static void DoSomethingWithParametersA(int integer, const std::string& text) {
        Log::Error("AAA with parameters int: {}, string: {}", integer, text);
    }

    CheatClassAttribute Attribute() const override {
        return {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"};
    }

    // Pairs each function with the name it is found by and its description. A function with
    // parameters also lists their names, here integer and then text. A new cheat needs an entry
    // here besides its function.
    std::vector<CheatMethod> Methods() const override {
        return {
            {"DoSomethingA",
             DoSomethingA,
             {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}},
            {"DoSomethingB",
             DoSomethingB,
             {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}},
            {"DoSomethingWithParametersA",
             DoSomethingWithParametersA,
             {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
             {{{"integer"}, {"text"}}}},
        };
    }

private:
    DESCRIBED(TestCheatsDefinition);
};

DESCRIBE(TestCheatsDefinition, CheatDefinition) {}

/// Logs the list of cheat methods, and calls the sample one through call records.
class TestCheatBehaviour : public Component {
    void GetMethodsInfo() {
        // The list is wrapped in a record first, so the JSON has an object around the methods.
        Log::Error("{}",
                   engine::ToJson(ExportedCheatMethodsData{CheatMethodInvoker::GetAllCheatMethods()}, 2));
    }

    void InvokeMethod() {
        // Kept in a local variable because the reference below points into it, and both calls need
        // it alive.
        const auto methods = CheatMethodInvoker::GetAllCheatMethods();
        // Relies on the cheat being listed under exactly this name, so a renaming in Methods has
        // to be repeated here.
        const CheatMethodInfo& method =
            *std::ranges::find(methods, "DoSomethingWithParametersA", &CheatMethodInfo::methodName);
        // The values fill the parameters in order: 130 becomes the integer and "Hola prro" the
        // text, which logs "AAA with parameters int: 130, string: Hola prro".
        CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(method, {130, "Hola prro"}));
        CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(method, {214341, "Adios prro"}));
    }

    DESCRIBED(TestCheatBehaviour);
};

DESCRIBE(TestCheatBehaviour, Component) {
    type.Method("GetMethodsInfo", &TestCheatBehaviour::GetMethodsInfo);
    type.Method("InvokeMethod", &TestCheatBehaviour::InvokeMethod);
}

} // namespace trovelle
