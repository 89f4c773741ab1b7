#pragma once

#include "apps/driver/CommitJournal.hpp"
#include "apps/driver/Options.hpp"
#include "engine/app/Application.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Random.hpp"
#include "engine/device/PreferenceStore.hpp"
#include "engine/render/Renderer.hpp"

#include <chrono>
#include <functional>

namespace driver {

/// The game on a simulated device, in virtual time.
class Simulation {
public:
    explicit Simulation(Options options);
    ~Simulation();

    /// Starts the game unless it is running.
    void Boot();
    /// Stays true after the game has quit.
    bool HasBooted() const { return booted; }
    /// Booted, and not quit since.
    bool IsRunning() const { return running; }
    /// Only before the game has booted.
    void ChooseScene(std::string path);
    void Quit();
    /// Stops as a killed process would: no goodbyes, and nothing is flushed.
    void Kill();

    /// One frame; with a live network, not before it is due. Throws a `Failure` when the game logs a fault.
    void Step();
    /// With a live network, sleeps until the next frame is due, so that answers come in real time.
    void AwaitFrameTime();
    /// `Step` without `AwaitFrameTime`.
    void StepAtOnce();
    void Wait(float seconds);
    /// Lets frames pass until the condition holds; false when the time runs out first.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);
    /// In a real window, lets frames pass until the script's next command has come: time there is real, so
    /// the game goes on meanwhile as on a device. Elsewhere time is virtual and nothing passes.
    void IdleUntil(const std::function<bool()>& arrived);
    /// Frames pass in real time, in a window.
    bool InWindow() const { return options.window; }
    /// Throws a `Failure` for the faults logged since the last check.
    static void CheckFaults();

    void Send(const engine::WindowEvent& event);
    /// Draws, writes NAME.png and gives its path.
    std::filesystem::path Shoot(const std::string& name);

    engine::Renderer& GetRenderer() { return renderer; }
    /// Called after each frame that the game played, with the processor milliseconds of its step; none when
    /// empty.
    void ObserveFrames(std::function<void(double)> observer) { frameObserver = std::move(observer); }
    /// Called after each frame that the game played, apart from the measuring, to judge what it shows; it
    /// throws a `Failure` to end the run. None when empty.
    void CheckFrames(std::function<void()> check) { frameCheck = std::move(check); }
    engine::Vec2 ScreenSize() const { return options.size; }
    /// The driver's own dice, apart from the game's.
    engine::RandomGenerator& Dice() { return dice; }

private:
    /// How surely each commit of the save reaches the disk.
    engine::Durability SaveDurability() const;
    /// In a real window: what its mouse and keys did since the last frame.
    void TakeWindowInput();
    /// In a real window: draws, shows, and waits until the next frame is due.
    void ShowFrame();
    void SleepUntilFrameDue();
    /// Or, where the data folder is refused, the game's error window in place of the game.
    void OpenDataFolder();

    Options options;
    std::unique_ptr<CommitJournal> journal;
    engine::RandomGenerator dice;
    engine::Application game;
    std::optional<engine::Window> window;
    engine::Renderer renderer;
    std::string scene;
    /// The data folder could not be used, and the game shows why.
    bool failedToStart = false;
    bool booted = false;
    bool running = false;
    std::chrono::steady_clock::time_point frameDue;
    std::function<void(double)> frameObserver;
    std::function<void()> frameCheck;
};

} // namespace driver
