#include <gmock/gmock.h>

#include "engine/ui/Rect.hpp"
#include "game/presentation/world/SoftLight.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {
using namespace support;

// The light behind the speaker fades out to the edge of its rectangle, where the last of it cannot be seen:
// a bubble there shows, one where the light can be seen hides.
TEST(SoftLight, ReachesOnlyAsFarAsItCanBeSeen) {
    const auto canvas = Build(R"({"Canvas": {}})");
    const auto light = Build(R"({"Rect": {"anchor": "bottom-left", "pivot": [0.5, 0.5], "size": [600, 400],
                                          "at": [400, 300]},
                                 "Image": {"picture": "ui/backdrop", "mode": "Stretch"}, "SoftLight": {}})",
                             canvas);
    RunFrames();
    const engine::Bounds area = engine::Rect::Of(*light).ScreenBounds();
    const Vec2 middle = area.min + area.Size() / 2.0f;
    const float half = area.Size().x / 2;
    const auto bubbleFrom = [&](float share) {
        const Vec2 corner(middle.x + half * share, middle.y - 20);
        return engine::Bounds{corner, corner + Vec2(60, 40)};
    };
    struct Case {
        float share;
        bool reached;
    };
    const Case cases[] = {{0.995f, false}, {1.01f, false}, {0.95f, true}, {0.5f, true}};
    for (const Case& each : cases) {
        EXPECT_EQ(SoftLight::AnyReaches(bubbleFrom(each.share)), each.reached) << each.share;
    }
    light->SetActive(false);
    EXPECT_FALSE(SoftLight::AnyReaches(bubbleFrom(0.5f)));
}

} // namespace
} // namespace trovelle
