#pragma once

#include "engine/device/Window.hpp"

namespace engine {

/// One life of the game, from its first scene to its end. The real window and the driver both run it.
class Application {
public:
    /// Opens the scene template, or the game's first scene when none is named.
    void Start(std::string scenePath = {});
    /// Input takes effect in the next frame.
    void Handle(const WindowEvent& event);
    /// Runs one frame, and then the restart that the game may have asked for.
    void Step(double seconds);
    /// Lets every component say goodbye, and flushes the preferences.
    void Quit();

    /// In the background, where no frames run.
    bool IsPaused() const { return paused; }

private:
    void SetFocused(bool value);
    void SetPaused(bool value);

    std::string firstScene;
    bool focused = true;
    bool paused = false;
};

} // namespace engine
