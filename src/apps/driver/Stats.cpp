#include "apps/driver/Command.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Scenes.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

namespace driver {
namespace {

using namespace engine;

/// One measurement for each frame.
class Series {
public:
    void Add(double value) { values.push_back(value); }

    void Print(std::string_view name) {
        if (values.empty()) {
            fmt::print("{:<16}no frames\n", name);
            return;
        }
        fmt::print("{:<16}mean {:7.2f}   95% {:7.2f}   99% {:7.2f}   worst {:7.2f}\n", name, Mean(),
                   Percentile(95), Percentile(99), Worst());
    }

    double Mean() const {
        return values.empty()
                   ? 0
                   : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    }
    double Percentile(int share) {
        std::ranges::sort(values);
        return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * share / 100)];
    }
    double Worst() const { return values.empty() ? 0 : std::ranges::max(values); }

private:
    std::vector<double> values;
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// How long this thread has been ready to run while other programs had the cores, as the system counts it.
double MillisecondsWaitingForACore() {
    std::ifstream counts("/proc/thread-self/schedstat");
    double running = 0;
    double waiting = 0;
    counts >> running >> waiting;
    constexpr double nanosecondsAMillisecond = 1e6;
    return waiting / nanosecondsAMillisecond;
}

int CountBelow(const Node& node, Inactive inactive) {
    int count = 0;
    for (const auto& child : node.OwnedChildren()) {
        if (inactive == Inactive::Include || child->ActiveInHierarchy()) {
            count += 1 + CountBelow(*child, inactive);
        }
    }
    return count;
}

long ResidentMegabytes() {
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

// What the process has held at once since it started, which a burst of answers freed at once leaves behind.
long PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    long kilobytes = 0;
    while (status >> word && word != "VmHWM:") {
    }
    status >> kilobytes;
    return kilobytes >> 10;
}

void Measure(Simulation& game, Arguments& words) {
    const long frames = std::max(1L, std::lround(words.Number("seconds") / Runtime::frameSeconds));
    Renderer& renderer = game.GetRenderer();
    const auto draw = [&] {
        renderer.DrawFrame();
        renderer.Finish();
    };
    // The first frame compiles shaders and loads what a running game would have in hand.
    draw();

    Series update, ownUpdate, batching, drawing, drawCalls;
    for (long frame = 0; frame < frames; ++frame) {
        game.AwaitFrameTime();
        // On a machine that other programs keep busy, a frame may wait many times its own length for a core:
        // its own time leaves that out, and still counts what the game itself waits for, a disk or a thread.
        const double waitedBefore = MillisecondsWaitingForACore();
        const double updateMilliseconds = MillisecondsOf([&] { game.StepAtOnce(); });
        update.Add(updateMilliseconds);
        ownUpdate.Add(std::max(0.0, updateMilliseconds - (MillisecondsWaitingForACore() - waitedBefore)));
        drawing.Add(MillisecondsOf(draw));
        batching.Add(renderer.Stats().ownSeconds * 1000);
        drawCalls.Add(renderer.Stats().drawCalls);
    }
    update.Print("update ms");
    ownUpdate.Print("own update ms");
    batching.Print("batching ms");
    drawing.Print("all drawing ms");
    drawCalls.Print("draw calls");
    fmt::print("{} frames, {} nodes ({} active), {} atlas pages, {} MB resident\n", frames,
               CountBelow(Scenes::World(), Inactive::Include), CountBelow(Scenes::World(), Inactive::Skip),
               renderer.Stats().atlasPages, ResidentMegabytes());
}

const Command stats("stats SECONDS", Measure);

/// The frames while a meter runs, each drawn as a window would show it.
struct Meter {
    Series own, update, batching, drawing, whole, drawCalls;
};

// The driver's own, not the game's: it outlives restarts.
std::optional<Meter> meter;

void Record(Renderer& renderer, double updateMilliseconds) {
    const double drawMilliseconds = MillisecondsOf([&] {
        renderer.DrawFrame();
        renderer.Finish();
    });
    const double batchingMilliseconds = renderer.Stats().ownSeconds * 1000;
    meter->update.Add(updateMilliseconds);
    meter->batching.Add(batchingMilliseconds);
    meter->own.Add(updateMilliseconds + batchingMilliseconds);
    meter->drawing.Add(drawMilliseconds);
    meter->whole.Add(updateMilliseconds + drawMilliseconds);
    meter->drawCalls.Add(renderer.Stats().drawCalls);
}

const Command meterOn("meter on", [](Simulation& game, Arguments&) {
    Renderer& renderer = game.GetRenderer();
    // The first frame compiles shaders and loads what a running game would have in hand.
    renderer.DrawFrame();
    renderer.Finish();
    meter.emplace();
    // A measured run pays only for what the game pays for.
    engine::SceneChanges::SetChecking(false);
    game.ObserveFrames([&renderer](double updateMilliseconds) { Record(renderer, updateMilliseconds); });
});

/// Own time is the game's update and layout and the batching of what it draws, without the graphics driver.
const Command meterOff("meter off TITLE", [](Simulation& game, Arguments& words) {
    game.ObserveFrames({});
    engine::SceneChanges::SetChecking(true);
    if (!meter) {
        throw Failure("no meter runs");
    }
    const std::string title = words.Rest();
    const double wholeMean = meter->whole.Mean();
    fmt::print(
        "{}: own 99% {:.2f} ms (update {:.2f}, batching {:.2f}), worst {:.2f} (update {:.2f}, "
        "batching {:.2f}); ",
        title, meter->own.Percentile(99), meter->update.Percentile(99), meter->batching.Percentile(99),
        meter->own.Worst(), meter->update.Worst(), meter->batching.Worst());
    fmt::print(
        "whole frame mean {:.2f} ms, 99% {:.2f}, worst {:.2f}, {:.0f} a second; draw calls mean {:.0f}, "
        "most {:.0f}\n",
        wholeMean, meter->whole.Percentile(99), meter->whole.Worst(), wholeMean > 0 ? 1000 / wholeMean : 0,
        meter->drawCalls.Mean(), meter->drawCalls.Worst());
    meter.reset();
});

double SecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    constexpr int startTimeField = 22;
    for (int index = 1; index <= startTimeField && stat >> field; ++index) {
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

const Command launch("meter launch", [](Simulation& game, Arguments&) {
    game.GetRenderer().DrawFrame();
    game.GetRenderer().Finish();
    fmt::print("launch to first frame {:.2f} s\n", SecondsSinceLaunch());
});

const Command memory("meter memory", [](Simulation&, Arguments&) {
    fmt::print("{} MB resident\n", ResidentMegabytes());
    fmt::print("{} MB resident at the most\n", PeakResidentMegabytes());
});

const Command pace("meter pace SECONDS", [](Simulation& game, Arguments& words) {
    const float seconds = words.Number("seconds");
    engine::SceneChanges::SetChecking(false);
    const double milliseconds = MillisecondsOf([&] { game.Wait(seconds); });
    engine::SceneChanges::SetChecking(true);
    fmt::print("the driver without drawing runs {:.1f} times real time\n", seconds * 1000 / milliseconds);
});

} // namespace
} // namespace driver
