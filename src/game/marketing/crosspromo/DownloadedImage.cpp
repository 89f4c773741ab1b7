#include "game/marketing/crosspromo/DownloadedImage.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Http.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "services/Hosts.hpp"

namespace trovelle {

DESCRIBE(DownloadedImage, Component) {}

bool DownloadedImage::Show(std::string_view bytes) {
    auto bitmap = engine::Bitmap::Decode(bytes);
    if (!bitmap) {
        return false;
    }
    Show(std::move(*bitmap));
    return true;
}

void DownloadedImage::Show(engine::Bitmap bitmap) {
    Release();
    picture = engine::Picture::Create(std::move(bitmap));
    GetComponent<engine::Image>()->SetPicture(picture);
}

void DownloadedImage::Download(const std::string& address) {
    download.Stop();
    download = Spawn(Downloading(address));
}

Task<> DownloadedImage::Downloading(std::string address) {
    const auto response =
        co_await engine::Http::Send(engine::HttpRequest::Get(services::Hosts::Url("gameList", address)));
    if (response.Succeeded()) {
        Show(response.body);
    }
}

void DownloadedImage::Release() {
    if (picture) {
        picture->Release();
    }
}

} // namespace trovelle
