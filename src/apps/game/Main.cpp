#include "engine/app/Application.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Memory.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/AppInfo.hpp"
#include "game/shell/fatal/FatalErrorScreen.hpp"

#include <thread>

namespace {

using namespace engine;

constexpr double backgroundNapSeconds = 0.05;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Holds the loop to the target frame rate where the display does not.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the time since the last one.
    double AwaitFrame() {
        const double period = 1.0 / std::max(Runtime::TargetFrameRate(), 1);
        // Counting from when the last frame was due keeps late wake-ups from adding up.
        due = std::max(due + period, Clock::MonotonicSeconds() - period);
        Sleep(due - Clock::MonotonicSeconds());
        const double now = Clock::MonotonicSeconds();
        return now - std::exchange(last, now);
    }

private:
    double last = Clock::MonotonicSeconds();
    double due = last;
};

void Run(Window& window, Renderer& renderer, Application& game) {
    FramePacer pacer;
    while (!Runtime::QuitRequested()) {
        const double seconds = game.IsPaused() ? 0 : pacer.AwaitFrame();
        while (const auto event = window.Poll()) {
            game.Handle(*event);
        }
        if (game.IsPaused()) {
            Sleep(backgroundNapSeconds);
            continue;
        }
        const Vec2i size = window.Size();
        Screen::SetSize(size);
        game.Step(seconds);
        // A replayed macro may ask for the screen on which it was recorded.
        if (Screen::Size() != size) {
            window.Resize(Screen::Size());
        }
        renderer.DrawFrame();
        window.Present();
    }
}

void Play(const std::string& scene = {}) {
    Window window(trovelle::AppInfo::Name(), Screen::defaultSize, Window::Mode::OnScreen);
    Screen::SetSize(window.Size());
    Renderer renderer;
    AudioOutput::Open();

    Application game;
    game.Start(scene);
    Run(window, renderer, game);
    game.Quit();
    AudioOutput::Close();
}

/// Where the system has no message box, the game draws its own, so that an error is never silent.
void ShowFatalError(const std::exception& error) {
    if (Window::ShowFatalError(trovelle::AppInfo::Name(), error.what())) {
        return;
    }
    try {
        // Whatever the failed game left behind goes, without a word to its components.
        Runtime::Reset();
        trovelle::FatalErrorScreen::Keep(error);
        Play(std::string(trovelle::FatalErrorScreen::scene));
    } catch (const std::exception& error) {
        Log::Error("The error cannot be shown in a window: {}", error.what());
    }
}

} // namespace

int main() {
    engine::HandBackLargeBlocks();
    try {
        Device::UseSystem("trovelle");
        Preferences::Open();
        Play();
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        ShowFatalError(error);
        return 1;
    }
}
