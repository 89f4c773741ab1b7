#pragma once

#include "engine/input/Input.hpp"
#include "engine/input/PointerEvent.hpp"

namespace engine {

/// Follows one finger from its press to its release and tells the handlers. It is then used for another.
class Gesture {
public:
    bool IsRunning() const { return running; }
    bool Follows(int finger) const { return running && event.finger == finger; }

    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release();
    /// A release that is never a click.
    void Cancel();

private:
    void Aim();
    bool ShowsFingerLeaving() const;
    void Hover(Ref<Node> node);
    void BeginDrag();

    PointerEvent event;
    std::vector<Ref<Node>> hovered;
    bool running = false;
    /// Whether what stays pressed during the drag under way shows whether the finger is over it.
    bool pressShowsFinger = false;
};

} // namespace engine
