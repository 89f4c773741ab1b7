// What a frame costs: tools/build trovelle-bench && build/default/trovelle-bench
// The time is that of the whole frame. own_ms is the processor time of sorting and batching in the middle
// frame, without the graphics driver. Four blended full-screen quads are what the driver alone needs.
#include <benchmark/benchmark.h>

#include "engine/base/Random.hpp"
#include "engine/device/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/text/Text.hpp"

namespace {

using namespace engine;

// Needs a main camera, since the positions are drawn from what it sees; Frame creates one before
// it fills the scene.
template <class T>
Ref<T> AddSomewhereInView(float scale) {
    const Bounds view = Camera::Main()->VisibleBounds();
    const Vec2 position{Random::Range(view.min.x, view.max.x), Random::Range(view.min.y, view.max.y)};
    const auto node = Node::Create("Thing");
    const auto drawable = node->AddComponent<T>();
    node->SetPosition(position);
    node->SetLocalScale(Vec3(scale));
    // The lower a thing lies, the higher its order: y = 1.5 gives -150 and y = -0.5 gives 50. The
    // cast drops what is left, so things less than 0.01 apart in height may share an order.
    drawable->SetSortingOrder(static_cast<int>(position.y * -100));
    return drawable;
}

void AddSpritesAndLabels() {
    const char* pieces[] = {"daisy_chair", "ball_chair", "birdhouse",
                            "book_pile",   "cosy_stove", "coral_table"};
    for (int count = 0; count < 2000; ++count) {
        AddSomewhereInView<SpriteRenderer>(0.4f)->SetPicture(
            Picture::Load(std::string("furniture/") + Random::Pick(pieces)));
    }
    for (int count = 0; count < 200; ++count) {
        const auto label = AddSomewhereInView<Text>(0.008f);
        label->SetWrap(false);
        // The number makes each label's text different, so no two labels ask for the same string.
        label->SetText(fmt::format("Label {}", count));
    }
}

void AddFourFullScreenQuads() {
    for (int count = 0; count < 4; ++count) {
        const auto quad = Node::Create("Quad")->AddComponent<SpriteRenderer>();
        quad->SetPicture(Picture::Load("ui/title_backdrop"));
        quad->SetSize(Camera::Main()->VisibleBounds().Size());
        quad->SetAlpha(0.5f);
    }
}

void Frame(benchmark::State& state, void (*fillScene)()) {
    // The same seed before each filling gives the same positions and pictures, so that runs can be
    // compared.
    Random::Seed(1);
    Node::Create("Camera")->AddComponent<Camera>();
    fillScene();
    Runtime::Step();
    Renderer& renderer = *Renderer::Current();
    // One frame is drawn before the loop, so that work done only for the first frame is not timed.
    renderer.DrawFrame();
    renderer.Finish();
    std::vector<double> ownSeconds;
    for ([[maybe_unused]] const auto frame : state) {
        renderer.DrawFrame();
        renderer.Finish();
        ownSeconds.push_back(renderer.Stats().ownSeconds);
    }
    // The middle frame, because on a shared machine a few frames are interrupted.
    std::ranges::nth_element(ownSeconds, ownSeconds.begin() + std::ssize(ownSeconds) / 2);
    // With five frames this is index 2, the third fastest. The factor turns seconds into
    // milliseconds.
    state.counters["own_ms"] = ownSeconds[ownSeconds.size() / 2] * 1000;
    // These come from the last frame alone, which is enough because the loop draws without
    // stepping the scene.
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    // The library may call Frame several times while it settles on a number of iterations, so each
    // call has to clear away the scene it built.
    Runtime::Shutdown();
}

BENCHMARK_CAPTURE(Frame, 2000_sprites_200_labels, AddSpritesAndLabels)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, 4_full_screen_quads, AddFourFullScreenQuads)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Window window("Benchmark", Screen::Size(), Window::Mode::Offscreen);
    // Frame reaches this one through Renderer::Current(), so it must exist before the benchmarks
    // run. Declared after the window, it is also destroyed before it.
    Renderer renderer;
    benchmark::RunSpecifiedBenchmarks();
}
