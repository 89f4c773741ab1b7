#include "apps/driver/Command.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"

#include <fmt/format.h>
#include <unistd.h>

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
        std::ranges::sort(values);
        const double mean = std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
        fmt::print("{:<16}mean {:7.2f}   95% {:7.2f}   worst {:7.2f}\n", name, mean,
                   values[values.size() * 95 / 100], values.back());
    }

private:
    std::vector<double> values;
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

void Measure(Simulation& game, Arguments& words) {
    const long frames = std::max(1L, std::lround(words.Number("seconds") / Runtime::frameSeconds));
    Renderer& renderer = game.GetRenderer();
    const auto draw = [&] {
        renderer.DrawFrame();
        renderer.Finish();
    };
    // The first frame compiles shaders and loads what a running game would have in hand.
    draw();

    Series update, batching, drawing, drawCalls;
    for (long frame = 0; frame < frames; ++frame) {
        game.AwaitFrameTime();
        update.Add(MillisecondsOf([&] { game.StepAtOnce(); }));
        drawing.Add(MillisecondsOf(draw));
        batching.Add(renderer.Stats().ownSeconds * 1000);
        drawCalls.Add(renderer.Stats().drawCalls);
    }
    update.Print("update ms");
    batching.Print("batching ms");
    drawing.Print("all drawing ms");
    drawCalls.Print("draw calls");
    fmt::print("{} frames, {} nodes ({} active), {} atlas pages, {} MB resident\n", frames,
               CountBelow(Scenes::World(), Inactive::Include), CountBelow(Scenes::World(), Inactive::Skip),
               renderer.Stats().atlasPages, ResidentMegabytes());
}

const Command stats("stats SECONDS", Measure);

} // namespace
} // namespace driver
