#pragma once

#include "game/marketing/sharing/SocialShareState.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

/// Stands in for a phone's share sheet: it shows what would be shared, and on accepting saves the picture and
/// hands it to the device.
class ShareSheet : public ModalWithClosePopup {
public:
    static void Show(const std::string& text, const engine::Bitmap& picture, Callback<ShareResult> onResult);

    void OnAcceptButton() override;

private:
    void OnDestroy() override;

    Ref<engine::Image> preview;

    Ref<engine::Picture> picture;
    std::string text;
    ShareResult result = ShareResult::NotShared;

    DESCRIBED(ShareSheet);
};

} // namespace trovelle
