#pragma once

#include "engine/render/Bitmap.hpp"
#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// Shows a picture that came from outside in its node's image, and releases it afterwards.
class DownloadedImage : public Component {
public:
    void Show(engine::Bitmap bitmap);
    /// A later download replaces one that is under way. One that fails, or whose picture has far more pixels
    /// than the node's rectangle shows, changes nothing.
    void Download(const std::string& address);

    /// The bytes' picture, decoded on another thread, since one of millions of pixels would hold a frame;
    /// none when they are no PNG or JPEG of at most so many pixels.
    static Task<std::optional<engine::Bitmap>> Decoded(std::string bytes, int64_t pixelBound);
    /// The most pixels that a picture for its rectangle may have.
    int64_t PixelBound() const;

private:
    void OnDestroy() override { Release(); }
    void Release();
    Task<> Downloading(std::string address);

    Ref<engine::Picture> picture;
    engine::Routine download;

    DESCRIBED(DownloadedImage);
};

} // namespace trovelle
