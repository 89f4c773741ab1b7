#pragma once

#include "game/presentation/banners/PopUpInfoController.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// The banner that types the tutorial's lines. Any touch moves it on.
class PopUpInfoTutorialController : public PopUpInfoController {
public:
    /// Only the key and the close action count.
    void ShowPopup(const std::string& key, Ref<engine::Picture> picture = {}, Callback<> closeAction = {},
                   bool autoHide = false, float seconds = 0, bool useVerbalis = true) override;
    void ShowPopupQueue(std::vector<std::string> keys, Ref<engine::Picture> picture = {},
                        Callback<> closeAction = {});
    void HidePopup() override;

private:
    Task<> Tell(std::vector<std::string> keys);

    Callback<> onClose;

    DESCRIBED(PopUpInfoTutorialController);
};

} // namespace trovelle
