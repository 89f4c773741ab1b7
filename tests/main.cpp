#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace {

/// Gives every test an empty world on a new simulated device, and fails it if it logged a fault.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::Device::Reset();
        engine::Screen::SetSize(engine::Screen::defaultSize);
        engine::Clock::UseVirtual(engine::DateTime(2026, 3, 2, 10, 0, 0));
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::Runtime::Shutdown();
        engine::Log::SetSink({});
        for (const std::string& fault : engine::Log::TakeFaults()) {
            ADD_FAILURE() << "Fault: " << fault;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    engine::Assets::AddRoot(std::filesystem::canonical("/proc/self/exe").parent_path() /
                            "content/../tests/content");
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    // A fault that a test expects is taken by that test; any other fails the test, which prints it then.
    engine::Log::HoldFaults(true);
    // Every test also proves that the drawing order is sorted again whenever it has to be.
    engine::SceneChanges::SetChecking(true);
    return RUN_ALL_TESTS();
}
