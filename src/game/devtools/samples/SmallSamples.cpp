// Small behaviours of the workbench that try out the save, the languages, the font, flowcharts and trading.

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/flowchart/Command.hpp"
#include "engine/flowchart/Flowchart.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/text/Font.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/devtools/drawing/AdvancedDebug.hpp"
#include "game/economy/trading/ServiceObject.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Writes to the save and listens to it. The key 0 resets a variable.
class TestSaveManager : public Component {
    void Start() override {
        Log::Info("Days: {}", Days.Value());
        Name.Body()->ChangeVariableEvent.Add(this, [] { Log::Info("Remaking File"); });
        Date.SetValue(engine::Clock::Now());
        Name.SetValue("John");
    }

    void Update() override {
        if (test && engine::Input::KeyPressed("Keypad 0")) {
            test.SetValue(0);
        }
    }

    static inline const PersistentVariable<std::string> Name{"User:Name"};
    static inline const PersistentVariable<engine::DateTime> Date{"User:Date"};
    static inline const PersistentVariable<int> Days{"User:Days"};

    PersistentVariable<int> test;

    DESCRIBED(TestSaveManager);
};

DESCRIBE(TestSaveManager, Component) {
    type.Field("test", &TestSaveManager::test);
}

/// Switches the language by its code, such as "es". One that the game lacks does nothing.
class LocalizationTest : public Component {
    void ChangeTo(const std::string& code) { Localization::SelectLanguage(code); }

    DESCRIBED(LocalizationTest);
};

DESCRIBE(LocalizationTest, Component) {
    type.Method("ChangeTo", &LocalizationTest::ChangeTo);
}

/// Logs the characters that the font lacks, of the game's own texts and of samples of other scripts.
class CheckSdfFont : public Component {
public:
    /// Each once, in the order of appearing.
    static std::string FindMissingChars(const std::string& text) {
        std::u32string seen;
        std::u32string missing;
        for (const char32_t character : engine::DecodeUtf8(text)) {
            if (character <= U' ' || seen.find(character) != seen.npos) {
                continue;
            }
            seen += character;
            const auto glyphs = engine::Font::Shape({&character, 1});
            if (!glyphs.empty() && glyphs.front().id.index == 0) {
                missing += character;
            }
        }
        return engine::EncodeUtf8(missing);
    }

private:
    void Start() override {
        Log::Info("Original: {}", FindMissingChars(Localization::GetAllText()));
        for (const auto& [script, text] : samples) {
            Log::Info("{}: {}", script, FindMissingChars(text));
        }
    }

    std::map<std::string, std::string> samples;

    DESCRIBED(CheckSdfFont);
};

DESCRIBE(CheckSdfFont, Component) {
    type.Field("samples", &CheckSdfFont::samples);
}

/// Runs a flowchart's blocks. The key A runs "Init".
class TestScript : public Component {
    void CallFlowchart(const std::string& block) { flowchart->ExecuteBlock(block); }

    void Update() override {
        if (engine::Input::KeyPressed("A")) {
            CallFlowchart("Init");
        }
    }

    Ref<engine::Flowchart> flowchart;

    DESCRIBED(TestScript);
};

DESCRIBE(TestScript, Component) {
    type.Field("flowchart", &TestScript::flowchart).Required();
    type.Method("CallFlowchart", &TestScript::CallFlowchart);
}

/// The smallest example of a flowchart command.
class TestCommand : public engine::Command {
    void OnEnter() override {
        MirelGameManager::Instance()->RunTestCommand();
        Continue();
    }

    DESCRIBED(TestCommand);
};

DESCRIBE(TestCommand, engine::Command) {}

/// The smallest example of what a bought service does.
class testTradeScript : public OnTrade {
    void OnBuyService(const ServiceObject&, const NStoreObject&, const std::vector<double>&) override {
        Log::Info("Buy");
    }

    DESCRIBED(testTradeScript);
};

DESCRIBE(testTradeScript, OnTrade) {}

/// Draws one of each debug shape around the middle of the view.
class DebugShapesTest : public Component {
    void Draw(float seconds) {
        constexpr Color rose{0.85f, 0.2f, 0.4f};
        constexpr Color sky{0.1f, 0.4f, 0.85f};
        constexpr float radius = 0.6f;
        const Vec3 slant{0.2f, 1, 0.4f};
        const auto at = [](int column, int row) {
            return Vec3(Vec2(engine::Camera::Main()->GetNode().Position()) + Vec2(column, row) * 1.8f, 0);
        };
        AdvancedDebug::Point(at(-3, 1), rose, 1, seconds, false);
        AdvancedDebug::Bounds(at(-2, 1), Vec3(radius), sky, seconds, false);
        AdvancedDebug::Circle(at(-1, 1), {0, 1, 0.6f}, rose, radius, seconds, false);
        AdvancedDebug::WireSphere(at(0, 1), sky, radius, seconds, false);
        AdvancedDebug::Cylinder(at(-3, -1), at(-3, -1) + slant * 2.0f, sky, radius, seconds, false);
        AdvancedDebug::Cone(at(-2, -1), slant * 1.5f, rose, 20, seconds, false);
        AdvancedDebug::Arrow(at(-1, -1), slant * 2.0f, sky, seconds, false);
        AdvancedDebug::Capsule(at(0, -1), at(0, -1) + slant * 2.4f, rose, radius, seconds, true);
    }

    DESCRIBED(DebugShapesTest);
};

DESCRIBE(DebugShapesTest, Component) {
    type.Method("Draw", &DebugShapesTest::Draw);
}

} // namespace trovelle
