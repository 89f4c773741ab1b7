#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/device/Clock.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Runtime.hpp"

namespace support {

/// Steps the frame loop, and the virtual device clock along with it.
inline void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(engine::Runtime::frameSeconds));
        engine::Runtime::Step();
    }
}

inline void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / engine::Runtime::frameSeconds)));
}

/// Stands in for a content file.
inline void Provide(std::string path, std::string_view json) {
    engine::Assets::Provide(std::move(path), engine::Json::Parse(json));
}

/// An instance of a template that is written in the test.
inline engine::Ref<engine::Node> Build(std::string_view json, engine::Ref<engine::Node> parent = {}) {
    static int made = 0;
    const std::string path = "test/Template" + std::to_string(++made);
    Provide(path, json);
    return engine::Instantiate(engine::Assets::Require<engine::Node>(path), parent);
}

} // namespace support
