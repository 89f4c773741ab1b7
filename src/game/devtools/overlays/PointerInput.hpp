#pragma once

#include <map>

#include "game/Common.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

class TouchPoint;

/// An overlay with the resolution, the frame rate and a cross-hair for each finger.
class PointerInput : public Component {
public:
    static bool IsShown();
    /// With only pointers, the fingers get neither lines nor coordinates.
    static void SetActive(bool show, bool onlyPointers);
    /// Such as "1280 x 720 @ 60Hz".
    static std::string ResolutionText();

private:
    void Update() override;
    void ShowFrameRate();
    void ShowFingers();

    Ref<engine::Text> txtFps;
    Ref<TouchPoint> CrossPointer;
    std::vector<Color> crossColors;

    bool OnlyPointers = false;
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
    /// By finger.
    std::map<int, Ref<TouchPoint>> Lines;

    DESCRIBED(PointerInput);
};

} // namespace trovelle
