/*
 * Turns the promotion service's JSON answer into a CrossPromoConfig and translates picture sizes
 * into names, wire texts and pixels. FromAnswer checks the length before parsing and the number of
 * games before building any objects, so an oversized answer costs little. The size lookups share
 * one constant table.
 */
#include "game/marketing/crosspromo/CrossPromoData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"

namespace trovelle {
namespace {

struct SizeTexts {
    std::string_view name;
    std::string_view onTheWire;
    Vec2i pixels;
};

// Rows are found by the enum's value, so they must keep the order of ImageSize: Banner is 4 and
// takes the fifth row, 640x100. A size added to only one of the two would shift or overrun the
// lookups.
constexpr SizeTexts sizeTexts[] = {
    {"InterstitialLandscape", "INTERSTITIAL_LANDSCAPE_2048x1536", {2048, 1536}},
    {"InterstitialPortrait", "INTERSTITIAL_PORTRAIT_1536x2048", {1536, 2048}},
    {"InlineRectangle", "INLINE_RECTANGLE_600x500", {600, 500}},
    {"Rectangle", "RECTANGLE_800x800", {800, 800}},
    {"Banner", "BANNER_640x100", {640, 100}},
    {"LargeBanner", "LARGE_BANNER_640x200", {640, 200}},
    {"Icon", "ICON_128x128", {128, 128}}};

} // namespace

// The imageSize stays text and is compared with the onTheWire column, so a size unknown to the
// table is kept but never chosen.
DESCRIBE(CrossPromoMedia) {
    type.Field("filename", &CrossPromoMedia::filename);
    type.Field("imageSize", &CrossPromoMedia::imageSize);
    type.Field("enabled", &CrossPromoMedia::enabled);
}

DESCRIBE(CrossPromoPromotedApplication) {
    type.Field("id", &CrossPromoPromotedApplication::id);
    type.Field("name", &CrossPromoPromotedApplication::name);
    type.Field("googleId", &CrossPromoPromotedApplication::googleId);
    type.Field("media", &CrossPromoPromotedApplication::media);
    type.Field("weight", &CrossPromoPromotedApplication::weight);
    type.Field("impressionUrl", &CrossPromoPromotedApplication::impressionUrl);
    type.Field("clickUrl", &CrossPromoPromotedApplication::clickUrl);
}

// A spacingLength of 0 means no wait between promotions.
DESCRIBE(CrossPromoCurrentApplication) {
    type.Field("spacingLength", &CrossPromoCurrentApplication::spacingLength);
    type.Field("crossSale", &CrossPromoCurrentApplication::crossSale);
}

DESCRIBE(CrossPromoConfig) {
    type.Field("application", &CrossPromoConfig::application);
    type.Field("cdnUrl", &CrossPromoConfig::cdnUrl);
}

DESCRIBE(CrossPromoID, DataAsset) {
    type.Field("googleId", &CrossPromoID::googleId);
}

std::string_view CrossPromoMedia::ImageSizeString(ImageSize size) {
    return sizeTexts[static_cast<int>(size)].onTheWire;
}

std::string_view CrossPromoMedia::ImageSizeName(ImageSize size) {
    return sizeTexts[static_cast<int>(size)].name;
}

Vec2i CrossPromoMedia::ImageSizePixels(ImageSize size) {
    return sizeTexts[static_cast<int>(size)].pixels;
}

std::optional<CrossPromoConfig> CrossPromoConfig::FromAnswer(std::string_view answer) {
    // Exactly 262144 bytes still pass; one more is refused unparsed.
    if (answer.size() > mostBytes) {
        Log::Info("[CrossPromo] the configuration is {} bytes, more than {}", answer.size(), mostBytes);
        return std::nullopt;
    }
    try {
        const engine::Json json = engine::Json::Parse(answer);
        const engine::Json& crossSale = json["data"]["application"]["crossSale"];
        // Fifty games pass and 51 do not. An empty array is a valid configuration that promotes
        // nothing, while a crossSale that is no array gives none without a log line.
        if (crossSale.IsArray() && crossSale.Items().size() > mostApps) {
            Log::Info("[CrossPromo] the configuration promotes {} games, more than {}",
                      crossSale.Items().size(), mostApps);
        } else if (crossSale.IsArray()) {
            return engine::ReadJson<CrossPromoConfig>(json["data"]);
        }
    } catch (const engine::JsonError& error) {
        Log::Info("[CrossPromo] {}", error.what());
    }
    return std::nullopt;
}

} // namespace trovelle
