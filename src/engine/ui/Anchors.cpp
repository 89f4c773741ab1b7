/*
 * Reads anchors and insets from content and writes them back as four numbers. Both codecs share
 * FourNumbers for the short forms, but assign the four places differently.
 */
#include "engine/ui/Anchors.hpp"

#include "engine/base/Json.hpp"

namespace engine {
namespace {

Anchors NamedAnchors(const std::string& name) {
    static const std::map<std::string, Anchors> named = {
        {"top-left", {{0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"center", {}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", Anchors::Stretch()},
        {"top-stretch", {{0, 1}, {1, 1}}},
        {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}},
        {"right-stretch", {{1, 0}, {1, 1}}},
        {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    };
    const auto found = named.find(name);
    if (found == named.end()) {
        throw JsonError("\"" + name + "\" is no anchor: try \"center\", \"top-left\" or \"bottom-stretch\"");
    }
    return found->second;
}

/// One, two or four numbers, repeated to make four.
Vec4 FourNumbers(const Json& json) {
    if (json.IsNumber()) {
        return Vec4(json.AsFloat());
    }
    const auto& items = json.Items();
    if (items.size() != 2 && items.size() != 4) {
        throw JsonError("expected one, two or four numbers");
    }
    Vec4 numbers;
    for (int index = 0; index < 4; ++index) {
        // The remainder repeats a pair: [10, 20] becomes 10, 20, 10, 20. For anchors that makes
        // min and max the same point, for insets equal left and right, and equal top and bottom.
        numbers[index] = items[index % items.size()].AsFloat();
    }
    return numbers;
}

} // namespace

void Codec<Anchors>::Read(Anchors& value, const Json& json, ReadContext&) {
    if (json.IsText()) {
        value = NamedAnchors(json.AsText());
        return;
    }
    const Vec4 numbers = FourNumbers(json);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

Json Codec<Anchors>::Write(const Anchors& value) {
    return Json::Array({value.min.x, value.min.y, value.max.x, value.max.y});
}

void Codec<Insets>::Read(Insets& value, const Json& json, ReadContext&) {
    const Vec4 numbers = FourNumbers(json);
    // Content goes left, top, right, bottom, while low holds left and bottom. So [1, 2, 3, 4]
    // gives low (1, 4) and high (3, 2), and Write must undo the same shuffle.
    value = {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
}

Json Codec<Insets>::Write(const Insets& value) {
    return Json::Array({value.low.x, value.high.y, value.high.x, value.low.y});
}

} // namespace engine
