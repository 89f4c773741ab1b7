#pragma once

#include "game/Common.hpp"

namespace engine {
class Text;
class TextField;
} // namespace engine

namespace trovelle {

/// An overlay that shows the game clock, and shifts it by hours.
class TimeDebug : public Component {
public:
    /// Such as "2026/03/02 13:00:00 (+03:00:00)".
    static std::string ClockText();

    void OverwriteHours();
    void ShowTimer(bool show);

private:
    void FixedUpdate() override;

    Ref<engine::Text> DateTimeUI;
    Ref<engine::TextField> OverwritenHours;

    DESCRIBED(TimeDebug);
};

} // namespace trovelle
