#include "game/marketing/crosspromo/DownloadedImage.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Memory.hpp"
#include "engine/device/Http.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace trovelle {

DESCRIBE(DownloadedImage, Component) {}

void DownloadedImage::Show(engine::Bitmap bitmap) {
    Release();
    picture = engine::Picture::Create(std::move(bitmap));
    GetComponent<engine::Image>()->SetPicture(picture);
}

void DownloadedImage::Download(const std::string& address) {
    download.Stop();
    download = Spawn(Downloading(address));
}

// A picture from outside is shown no larger than its slot: one of far more pixels would take a second or
// more, and a gigabyte, to decode and draw. Slots are laid out for a screen of about twice their units.
int64_t DownloadedImage::PixelBound() const {
    constexpr int64_t leastPixels = 1024 * 1024;
    const engine::Rect* rect = engine::Rect::Find(GetNode());
    const Vec2 slot = rect ? rect->Size() : Vec2(0);
    return std::max(leastPixels, static_cast<int64_t>(2 * slot.x) * static_cast<int64_t>(2 * slot.y));
}

Task<> DownloadedImage::Downloading(std::string address) {
    engine::HttpRequest request = engine::HttpRequest::Get(services::Hosts::Url("gameList", address));
    request.mostBytes = engine::Bitmap::MostFileBytes(PixelBound());
    auto response = std::make_shared<engine::HttpResponse>(co_await engine::Http::Send(std::move(request)));
    if (!response->Succeeded()) {
        Log::Info("Picture not downloaded ({}): {}", response->error, address);
        // An error's page may be megabytes, which the frame would take long to free.
        engine::LetGoOffFrame(std::move(response->body));
        co_return;
    }
    auto bitmap = co_await Decoded(std::move(response->body), PixelBound());
    if (bitmap) {
        Show(std::move(*bitmap));
    } else {
        Log::Info("Picture refused, damaged or of more than {} pixels: {}", PixelBound(), address);
    }
}

Task<std::optional<engine::Bitmap>> DownloadedImage::Decoded(std::string bytes, int64_t pixelBound) {
    auto bitmap = std::make_shared<std::optional<engine::Bitmap>>();
    // The bytes stay with the work, which lets them go off the frame too.
    co_await engine::Http::OffFrame([bytes = std::move(bytes), bitmap, pixelBound] {
        *bitmap = engine::Bitmap::Decode(bytes, pixelBound);
    });
    co_return std::move(*bitmap);
}

void DownloadedImage::Release() {
    if (picture) {
        picture->Release();
    }
}

} // namespace trovelle
