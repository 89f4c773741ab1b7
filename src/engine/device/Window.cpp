/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's own.
 * Construction depends on its order: hints, then the video subsystem, then the context attributes,
 * then the window, and the context last. Poll takes events off SDL's queue and passes them to
 * Translate, which hands window, mouse and finger events to a helper for each. Mouse and touch
 * positions meet in ToPixels, so both end up in drawable pixels counted from the lower left.
 */
#include "engine/device/Window.hpp"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr glm::ivec2 smallestSize{640, 360};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either exists.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

/// `fraction` runs from the top left corner, as the system has it.
glm::vec2 ToPixels(SDL_Window* window, glm::vec2 fraction) {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // Flips y, since the system counts from the top: (0.25, 0.25) in a drawable of 800 by 600
    // becomes (200, 450).
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(pixels);
}

// The mouse comes in window points, which on a high-density display are fewer than the pixels.
// Dividing by the size in points first makes the scale drop out: (160, 90) in a window of 640 by
// 360 points with 1280 by 720 pixels becomes (320, 540).
glm::vec2 MousePixels(SDL_Window* window, int x, int y) {
    glm::ivec2 points{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    return ToPixels(window, glm::vec2(x, y) / glm::vec2(points));
}

std::optional<WindowEvent> FromWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{Kind::FocusLost};
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowEvent{Kind::Hidden};
        // A minimized window may come back by any of these, so one return can report Shown more
        // than once.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return WindowEvent{Kind::Shown};
        default:
            return std::nullopt;
    }
}

std::optional<WindowEvent> FromMouse(SDL_Window* window, const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        return WindowEvent{.kind = Kind::Wheel,
                           .position = MousePixels(window, event.wheel.mouseX, event.wheel.mouseY),
                           .wheel = event.wheel.preciseY};
    }
    // Motion counts as a drag while the left button is held; mere hovering gives no event.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        return WindowEvent{Kind::TouchMove, 0, MousePixels(window, event.motion.x, event.motion.y)};
    }
    // Motion must be ruled out before `button` is read, because the event is a union and that
    // member belongs to button events.
    if (event.type != SDL_MOUSEMOTION && event.button.button == SDL_BUTTON_LEFT) {
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp;
        return WindowEvent{kind, 0, MousePixels(window, event.button.x, event.button.y)};
    }
    return std::nullopt;
}

WindowEvent FromFinger(SDL_Window* window, Kind kind, const SDL_TouchFingerEvent& touch) {
    // The mask and the added one keep the number within 1 to 65536, so that no finger is taken for
    // the mouse's 0. The touch position is a fraction of the window already.
    return {kind, static_cast<int>(touch.fingerId & 0xFFFF) + 1, ToPixels(window, {touch.x, touch.y})};
}

std::optional<WindowEvent> Translate(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowEvent{Kind::Quit};
        case SDL_WINDOWEVENT:
            return FromWindowChange(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return FromMouse(window, event);
        case SDL_FINGERDOWN:
            return FromFinger(window, Kind::TouchDown, event.tfinger);
        case SDL_FINGERMOTION:
            return FromFinger(window, Kind::TouchMove, event.tfinger);
        case SDL_FINGERUP:
            return FromFinger(window, Kind::TouchUp, event.tfinger);
        case SDL_KEYDOWN:
            // Holding Escape must not back out of one screen after another.
            if (event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE) {
                return std::nullopt;
            }
            // Other keys do repeat while held, so Backspace can go on deleting. Typed characters
            // arrive separately, as Text.
            return WindowEvent{.kind = Kind::KeyDown, .text = SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_KEYUP:
            return WindowEvent{.kind = Kind::KeyUp, .text = SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_TEXTINPUT:
            return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        default:
            return std::nullopt;
    }
}

} // namespace

Window::Window(const std::string& title, glm::ivec2 size, Mode mode) {
    const bool onScreen = mode == Mode::OnScreen;
    if (!onScreen) {
        // The driver is chosen when video starts, so this must come before SDL_InitSubSystem. The
        // override priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls an offscreen window, so Ctrl+C must keep its usual meaning.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A finger would otherwise arrive twice, once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        RequestContext();
        // Video and the graphics driver stay loaded for good: unloading the driver leaks its memory.
        SDL_GL_LoadLibrary(nullptr);
        window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    // A failure of video or of the window leaves `window` null, so this one check covers all three
    // steps.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before the window is destroyed, since a further SDL call may replace the message.
        // The destructor does not run when the constructor throws, so the window has to be
        // destroyed here.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        throw std::runtime_error("Could not open a window with OpenGL ES 3: " + reason);
    }
    if (onScreen) {
        SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
        // Present then waits for the display's refresh. The setting applies to the current
        // context, so it has to follow the context's creation.
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Resize(glm::ivec2 size) {
    // A maximized or minimized window is brought back to its normal state first, so that the new
    // size applies to it.
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, size.x, size.y);
}

// Events that translate to nothing are skipped rather than returned, so an empty result means that
// the queue has run dry.
std::optional<WindowEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(window, event)) {
            return translated;
        }
    }
    return std::nullopt;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

bool Window::ShowFatalError(const std::string& title, const std::string& message) {
    // SDL returns 0 on success. The null parent is what lets this work without a window.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace engine
