#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/base/ColorText.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {
namespace {

using engine::Json;

const Json* Child(const Json& node, std::string_view name) {
    for (const Json& child : node["children"].Items()) {
        if (child["name"].IsText() && child["name"].AsText() == name) {
            return &child;
        }
    }
    return nullptr;
}

/// Every colour that a polygon takes: its own, and those its animations pass through.
std::vector<engine::Color> ColoursOf(const Json& node) {
    std::vector<engine::Color> colours{*engine::ParseColor(node["PolygonRenderer"]["color"].AsText())};
    for (const auto& state : node["Animator"]["controller"]["states"].Members()) {
        for (const Json& key : state.value["clip"]["tracks"]["PolygonRenderer.color"].Items()) {
            colours.push_back(*engine::ParseColor(key.Items().at(1).AsText()));
        }
    }
    return colours;
}

/// How far apart two colours look, on the scale of one channel from 0 to 255.
float Distance(engine::Color one, engine::Color other) {
    const engine::Vec3 apart(one.r - other.r, one.g - other.g, one.b - other.b);
    return 255 * glm::length(apart);
}

engine::Color Over(engine::Color front, engine::Color back) {
    const auto mix = [&](float f, float b) { return b + (f - b) * front.a; };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), 1};
}

// The step asks the player to drag the sofa onto a spot just after laying the floor that it gives: the spot
// must show against every colour of that floor, at every moment of its pulse.
TEST(BuyStepContent, TheSofasSpotShowsOnTheFloorJustLaid) {
    constexpr float visible = 40;
    const Json& step = engine::Assets::Document("tutorials/steps/4_Buy");
    const std::string floorItem = step["BuyTutorialBlock"]["FloorID"].AsText();
    const auto floor =
        engine::Assets::Require<engine::Picture>("materials/" + floorItem.substr(floorItem.rfind('/') + 1));
    const Json* sofa = Child(step, "Sofa");
    ASSERT_TRUE(sofa);
    const Json* cells = Child(*sofa, "Cells");
    ASSERT_TRUE(cells);
    const engine::Bitmap pixels = floor->ReadPixels();
    for (const engine::Color spot : ColoursOf(*cells)) {
        float least = 255;
        for (const engine::Pixel& pixel : pixels.Pixels()) {
            if (pixel.a == 255) {
                const engine::Color ground{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1};
                least = std::min(least, Distance(Over(spot, ground), ground));
            }
        }
        EXPECT_GT(least, visible) << engine::ColorToText(spot);
    }
}

} // namespace
} // namespace trovelle
