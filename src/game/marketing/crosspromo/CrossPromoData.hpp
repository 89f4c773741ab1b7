#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// One picture of a promoted game.
struct CrossPromoMedia {
    enum class ImageSize {
        InterstitialLandscape,
        InterstitialPortrait,
        InlineRectangle,
        Rectangle,
        Banner,
        LargeBanner,
        Icon
    };

    /// As the service writes it.
    static std::string_view ImageSizeString(ImageSize size);
    static std::string_view ImageSizeName(ImageSize size);
    /// The size that the service's text names, which fixes the picture's shape.
    static Vec2i ImageSizePixels(ImageSize size);

    std::string filename;
    std::string imageSize;
    bool enabled = false;

    DESCRIBED(CrossPromoMedia);
};

/// Another game of the studio.
struct CrossPromoPromotedApplication {
    /// Also the name of its pictures' folder.
    std::string id;
    std::string name;
    std::string googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl;
    std::string clickUrl;

    DESCRIBED(CrossPromoPromotedApplication);
};

/// What this game promotes, and how often.
struct CrossPromoCurrentApplication {
    /// The least seconds between two promotions.
    int spacingLength = 0;
    std::vector<CrossPromoPromotedApplication> crossSale;

    DESCRIBED(CrossPromoCurrentApplication);
};

/// The "data" of the promotion service's answer.
struct CrossPromoConfig {
    // Each of the seven sizes shows one game at a time, and the studio promotes a handful: an answer beyond
    // these is no configuration it sends, and would hold a frame to read and room to keep.
    static constexpr size_t mostBytes = 256 * 1024;
    static constexpr size_t mostApps = 50;

    /// None for an answer that cannot be used, or of more bytes or games than the bounds above.
    static std::optional<CrossPromoConfig> FromAnswer(std::string_view answer);

    CrossPromoCurrentApplication application;
    /// Ends with a slash.
    std::string cdnUrl;

    DESCRIBED(CrossPromoConfig);
};

/// What the stores call this game.
class CrossPromoID : public DataAsset {
public:
    std::string googleId;

    DESCRIBED(CrossPromoID);
};

} // namespace trovelle
