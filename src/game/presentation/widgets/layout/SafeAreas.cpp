#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(SafeAreaMode, Both, Horizontal, Vertical);

namespace {

constexpr float bandAspect = 16.0f / 9;

engine::Anchors SafeAnchors() {
    const engine::Bounds area = engine::Screen::SafeArea();
    const Vec2 screen(engine::Screen::Size());
    return {area.min / screen, area.max / screen};
}

void FitToSafeArea(Node& node, SafeAreaMode mode) {
    engine::Rect& rect = engine::Rect::Of(node);
    engine::Anchors anchors = SafeAnchors();
    if (mode != SafeAreaMode::Both) {
        const int keptAxis = mode == SafeAreaMode::Horizontal ? 1 : 0;
        anchors.min[keptAxis] = rect.GetAnchors().min[keptAxis];
        anchors.max[keptAxis] = rect.GetAnchors().max[keptAxis];
    }
    rect.SetAnchors(anchors);
}

} // namespace

/// Fits its rectangle into the safe area once, along one axis or both.
class SafeArea : public Component {
    void Start() override { FitToSafeArea(GetNode(), safeAreaMode); }

    SafeAreaMode safeAreaMode = SafeAreaMode::Both;

    DESCRIBED(SafeArea);
};

DESCRIBE(SafeArea, Component) {
    type.Field("safeAreaMode", &SafeArea::safeAreaMode);
}

/// Fits its rectangle into the safe area; on a squarer screen without cut-outs, into a 16:9 band.
class SafeAreaHandler : public Component {
    void Awake() override {
        engine::Anchors anchors = SafeAnchors();
        if (anchors == engine::Anchors::Stretch()) {
            const float halfBand = std::min(engine::Screen::Aspect() / bandAspect, 1.0f) / 2;
            anchors = {{0, 0.5f - halfBand}, {1, 0.5f + halfBand}};
        }
        engine::Rect::Of(GetNode()).SetAnchors(anchors);
    }

    DESCRIBED(SafeAreaHandler);
};

DESCRIBE(SafeAreaHandler, Component) {}

/// Keeps its rectangle clear of cut-outs at the sides.
class SafeAreaHandlerHori : public Component {
    void Awake() override {
        FitToSafeArea(GetNode(), SafeAreaMode::Horizontal);
        Log::Info("Applied horizontal safe area: X anchors set to {} and {}", SafeAnchors().min.x,
                  SafeAnchors().max.x);
    }

    DESCRIBED(SafeAreaHandlerHori);
};

DESCRIBE(SafeAreaHandlerHori, Component) {}

} // namespace trovelle
