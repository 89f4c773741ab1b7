#pragma once

namespace engine {

/// The points of a frame at which the engine's own systems run, in order.
enum class Phase {
    /// Before anything else: results from other threads, the device's housekeeping.
    Begin,
    /// Before updates.
    Input,
    /// After updates and routines, before late updates.
    Animation,
    /// After the frame's destructions: the last thing before drawing.
    Layout,
};

/// Adds a function to every frame. Declare one at namespace scope in the system's .cpp.
struct FrameHook {
    /// Within a phase, lower orders run first.
    FrameHook(Phase phase, void (*function)(), int order = 0);
};

/// The frame loop, and the life of the application around it.
class Runtime {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// One frame: scene loads, starts, fixed steps, input, updates, routines, animation, late updates,
    /// end-of-frame waits, destructions, layout. The application draws afterwards if it wants to.
    static void Step(double seconds = frameSeconds);

    static void SetFocus(bool focused);
    static void SetPaused(bool paused);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The game asks; the application acts between two frames.
    static void RequestQuit();
    static void RequestRestart();
    static bool QuitRequested();
    static bool RestartRequested();

    /// Tells every component that the application quits, destroys them all in good order, then resets.
    static void Shutdown();
    /// Forgets all objects and game-wide state without calling any hook, as a killed process would.
    static void Reset();
};

} // namespace engine
