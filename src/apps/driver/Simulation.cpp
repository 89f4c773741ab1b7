#include "apps/driver/Simulation.hpp"

#include "apps/driver/Arguments.hpp"
#include "apps/driver/Sabotage.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/ThreadTime.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "game/shell/fatal/FatalErrorScreen.hpp"

#include <chrono>
#include <thread>

#include <time.h>

namespace driver {

using namespace engine;

namespace {

double ThreadMilliseconds() {
    return ThreadSeconds() * 1e3;
}

long FramesIn(float seconds) {
    return std::lround(seconds / Runtime::frameSeconds);
}

} // namespace

Simulation::Simulation(Options given)
    : options(std::move(given)), dice(~options.seed), renderer([this] {
          window.emplace("Driver", options.size,
                         options.window ? Window::Mode::OnScreen : Window::Mode::Offscreen);
      }) {
    Clock::UseVirtual(options.clock);
    // Every play-through also proves that the drawing order is sorted again whenever it has to be.
    SceneChanges::SetChecking(true);
    // Time in a window is real, and a slow answer must not freeze it.
    Http::HoldFramesInVirtualTime(!options.liveNetwork && !options.window);
    Screen::SetSize(options.size);
    Random::Seed(options.seed);
    if (!options.commits.empty()) {
        journal = std::make_unique<CommitJournal>(options.commits);
    }
    PreferenceStore::SetCommitWitness([this](auto stage, const auto& values, const auto& keys) {
        if (!Sabotage::IsGamesCommit()) {
            return;
        }
        // Noted first, so that the journal knows what a fault then does with the commit.
        if (journal) {
            journal->Note(stage, values, keys);
        }
        Sabotage::OnCommit(stage, values, keys);
    });
    OpenDataFolder();
    for (const std::filesystem::path& folder : options.extraContent) {
        Assets::AddRoot(folder);
    }
}

engine::Durability Simulation::SaveDurability() const {
    // Syncing each commit to the disk, as the game does, only matters where a power cut or a kill is tried.
    return options.durable ? engine::Durability::PowerLoss : engine::Durability::ProcessDeath;
}

Simulation::~Simulation() {
    Runtime::Reset();
    PreferenceStore::SetCommitWitness({});
}

void Simulation::OpenDataFolder() {
    try {
        if (!options.data.empty()) {
            Device::SetDataFolder(Sabotage::PlayedFolder(options.data));
        }
        Preferences::Open(SaveDurability());
    } catch (const std::runtime_error& error) {
        // As the game does where the system shows no message box: the run plays its error window.
        Log::Error("{}", error.what());
        trovelle::FatalErrorScreen::Keep(error);
        scene = trovelle::FatalErrorScreen::scene;
        failedToStart = true;
    }
}

void Simulation::Boot() {
    if (running) {
        return;
    }
    // What a script arranged beforehand was on the device already.
    Preferences::Flush();
    booted = true;
    running = true;
    Sabotage::OnStart();
    game.Start(scene);
    Step();
    Sabotage::OnStarted();
}

void Simulation::ChooseScene(std::string path) {
    if (booted) {
        throw Failure("the scene must be chosen before the game boots");
    }
    if (!failedToStart) {
        scene = std::move(path);
    }
}

void Simulation::Quit() {
    if (std::exchange(running, false)) {
        game.Quit();
    }
    Preferences::Flush();
    Sabotage::OnQuit();
    CheckFaults();
}

void Simulation::Kill() {
    running = false;
    Preferences::Close();
    Runtime::Reset();
    Preferences::Open(SaveDurability());
}

void Simulation::Step() {
    AwaitFrameTime();
    StepAtOnce();
}

void Simulation::AwaitFrameTime() {
    if (running && options.liveNetwork && !options.window) {
        SleepUntilFrameDue();
    }
}

void Simulation::StepAtOnce() {
    Clock::Advance(TimeSpan::FromSeconds(Runtime::frameSeconds));
    if (running && options.window) {
        TakeWindowInput();
    }
    if (running && !game.IsPaused()) {
        const double start = ThreadMilliseconds();
        game.Step(Runtime::frameSeconds);
        if (frameObserver) {
            frameObserver(ThreadMilliseconds() - start);
        }
        if (frameCheck) {
            frameCheck();
        }
    }
    if (running && Runtime::QuitRequested()) {
        Device::Record("quit");
        Quit();
    }
    if (running && options.window) {
        ShowFrame();
    }
    CheckFaults();
}

void Simulation::TakeWindowInput() {
    if (!window) {
        return;
    }
    while (const auto event = window->Poll()) {
        game.Handle(*event);
    }
    Screen::SetSize(window->Size());
}

void Simulation::ShowFrame() {
    // The first drawing opens the window.
    renderer.DrawFrame();
    window->Present();
    SleepUntilFrameDue();
}

void Simulation::SleepUntilFrameDue() {
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Runtime::frameSeconds));
    const auto now = std::chrono::steady_clock::now();
    // Counting from when the last frame was due keeps late wake-ups from adding up.
    frameDue = std::max(frameDue + period, now - period);
    std::this_thread::sleep_until(frameDue);
}

void Simulation::Wait(float seconds) {
    for (long frame = FramesIn(seconds); frame > 0; --frame) {
        Step();
    }
}

bool Simulation::WaitUntil(float seconds, const std::function<bool()>& condition) {
    for (long frame = FramesIn(seconds); !condition(); --frame) {
        if (frame <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Simulation::IdleUntil(const std::function<bool()>& arrived) {
    // A reward the window's mouse took just before the pause is saved in its seconds, as the game would save
    // it, and a run that fails later leaves the disk as a death at that moment would.
    while (running && options.window && !arrived()) {
        Step();
    }
}

void Simulation::CheckFaults() {
    if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty()) {
        throw Failure("fault: " + faults.front());
    }
}

void Simulation::Send(const WindowEvent& event) {
    if (Sabotage::Lets(event)) {
        game.Handle(event);
    }
}

std::filesystem::path Simulation::Shoot(const std::string& name) {
    const std::filesystem::path path = options.shots / (name + ".png");
    if (!WriteFile(path, renderer.CaptureScreen().EncodePng())) {
        throw Failure("cannot write " + path.string());
    }
    return path;
}

} // namespace driver
