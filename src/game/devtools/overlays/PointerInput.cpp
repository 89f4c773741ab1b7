/*
 * Shows the resolution and frame rate as one line of text and a cross-hair for each finger that
 * touches the screen. In each Update, ShowFingers first starts a fade on every known cross-hair,
 * and SetPoint then cancels it for the fingers that are still down, so just the lifted ones go on
 * fading. A cross-hair is made at a finger's first touch and stays in Lines under that finger's
 * number, to be used again. The static calls look the overlay up in the scene; without one,
 * IsShown is false and SetActive does nothing.
 */
#include "game/devtools/overlays/PointerInput.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

// The frame rate is an average over slightly more than this time, which keeps the figure readable.
constexpr float frameRateSampleSeconds = 0.25f;
// Alpha lost per second: a full fade from 1 to 0 takes about a sixth of a second, or ten frames at
// 60 FPS.
constexpr float fadePerSecond = 6;

} // namespace

/// The cross-hair of one finger.
class TouchPoint : public Component {
public:
    void SetPoint(Vec2 screenPoint, bool onlyPointers) {
        // The fade has to stop before the alpha is restored, or it would go on lowering it in the
        // next frames.
        fade.Stop();
        CanvasG->SetAlpha(1);
        engine::Rect& rect = engine::Rect::Of(GetNode());
        rect.SetScreenPosition(screenPoint);
        Line->SetActive(!onlyPointers);
        label->SetActive(!onlyPointers);
        label->SetText(engine::Format("{0:0.#} X {1:0.#}", rect.At().x, rect.At().y));
    }

    void SetCrossColor(Color color) {
        for (const auto& line : Line->GetComponentsInChildren<engine::Graphic>(engine::Inactive::Include)) {
            line->SetColor(color);
        }
    }

    void Desapair() {
        // ShowFingers calls this in every frame, so a fade that is already running must be left to
        // go on.
        if (!fade.IsRunning()) {
            fade = Spawn(Fade());
        }
    }

private:
    Task<> Fade() {
        while (CanvasG->Alpha() > 0) {
            // The wait comes before the first step, so a fade that is started and stopped within
            // one Update never dims the cross-hair.
            co_await engine::NextFrame();
            CanvasG->SetAlpha(CanvasG->Alpha() - fadePerSecond * engine::Time::RealDelta());
        }
    }

    Ref<Node> Line;
    Ref<engine::Text> label;
    Ref<engine::CanvasGroup> CanvasG;

    engine::Routine fade;

    DESCRIBED(TouchPoint);
};

DESCRIBE(TouchPoint, Component) {
    type.Field("Line", &TouchPoint::Line).Required();
    type.Field("label", &TouchPoint::label).Required();
    type.Field("CanvasG", &TouchPoint::CanvasG).Required();
}

DESCRIBE(PointerInput, Component) {
    type.Field("txtFps", &PointerInput::txtFps).Required();
    type.Field("CrossPointer", &PointerInput::CrossPointer).Required();
    type.Field("crossColors", &PointerInput::crossColors).Required();
}

bool PointerInput::IsShown() {
    const auto overlay = OneInScene<PointerInput>();
    return overlay && overlay->IsActiveAndEnabled();
}

void PointerInput::SetActive(bool show, bool onlyPointers) {
    if (const auto overlay = OneInScene<PointerInput>()) {
        overlay->OnlyPointers = onlyPointers;
        overlay->GetNode().SetActive(show);
    }
}

std::string PointerInput::ResolutionText() {
    return fmt::format("{} x {} @ {}Hz", engine::Screen::Width(), engine::Screen::Height(),
                       engine::Runtime::TargetFrameRate());
}

void PointerInput::Update() {
    ShowFrameRate();
    ShowFingers();
}

void PointerInput::ShowFrameRate() {
    ++frameCount;
    dt += engine::Time::RealDelta();
    if (dt > frameRateSampleSeconds) {
        // Both counters restart at zero with each sample. At 30 FPS the limit is passed after 8
        // frames, and 8 / 0.267 s gives 30. Between samples the text keeps the last rate.
        fps = static_cast<float>(std::exchange(frameCount, 0)) / std::exchange(dt, 0);
    }
    txtFps->SetText(engine::Format("{0} {1:0.0} FPS", ResolutionText(), engine::RoundHalfToEven(fps, 1)));
}

void PointerInput::ShowFingers() {
    for (const auto& [finger, cross] : Lines) {
        cross->Desapair();
    }
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // The lookup adds an empty entry for a new finger, so Lines.size() below already counts
        // it. The first finger gets colour 0; with three colours, the fourth gets 3 % 3 = 0 again.
        // crossColors must hold at least one colour, as its size is the divisor.
        Ref<TouchPoint>& cross = Lines[touch.finger];
        if (!cross) {
            cross = engine::Instantiate(CrossPointer, GetNode());
            cross->SetCrossColor(crossColors[(Lines.size() - 1) % crossColors.size()]);
        }
        cross->SetPoint(touch.position, OnlyPointers);
    }
}

} // namespace trovelle
