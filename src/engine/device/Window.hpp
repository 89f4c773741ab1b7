#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// Something that the player or the system did to the window.
struct WindowEvent {
    enum class Kind {
        Quit,
        FocusGained,
        FocusLost,
        Hidden,
        Shown,
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };

    Kind kind;
    /// The mouse is finger 0.
    int finger = 0;
    /// In pixels from the lower left.
    glm::vec2 position = {};
    /// Notches of the wheel, positive away from the player.
    float wheel = 0;
    /// What was typed, or the name of a key: "Escape", "Backspace", "Return", "Left", "A".
    std::string text = {};
};

/// A resizable window whose OpenGL ES 3 context, with a stencil buffer, is current while it lives.
class Window {
public:
    enum class Mode {
        OnScreen,
        /// Needs no display and never waits for one.
        Offscreen
    };

    /// Throws, with the system's reason, when there is no such window to be had.
    Window(const std::string& title, glm::ivec2 size, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    glm::ivec2 Size() const;
    void Resize(glm::ivec2 size);
    /// The next event that is waiting.
    std::optional<WindowEvent> Poll();
    /// Shows what was drawn.
    void Present();

    /// Tells the player why the game cannot go on in the system's message box, also when there is no window
    /// yet. False when the system has none to show.
    static bool ShowFatalError(const std::string& title, const std::string& message);

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
