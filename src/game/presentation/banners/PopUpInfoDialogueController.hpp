#pragma once

#include <deque>
#include "game/presentation/banners/PopUpInfoController.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class ItemUnlockDisplay;

/// The banner that types a line, perhaps beside an item or a pet. A tap completes the line, and the next one
/// moves on.
class PopUpInfoDialogueController : public PopUpInfoController {
public:
    /// It has no picture, and always waits for a tap.
    void ShowPopup(const std::string& text, Ref<engine::Picture> picture = {}, Callback<> closeAction = {},
                   bool autoHide = false, float seconds = 0, bool useVerbalis = true) override;
    void ShowPopupQueue(const std::vector<std::string>& keys, Ref<engine::Picture> picture = {},
                        Callback<> closeAction = {});
    /// Only completes a line that is still being typed.
    void HidePopup() override;

    void ShowItem(int inventoryId);
    void ShowPet(const std::string& petId);
    void HideContainer() { itemContainer->SetActive(false); }

    /// Raised after the close action, each time that it closes.
    Event<> onAccept;

private:
    void Begin(std::deque<std::string> lines, Callback<> closeAction);
    void OnTap();
    void TypeNextLine();
    /// Whether the tap went to completing the line, or came too soon after that.
    bool CompletesLine();

    Ref<ItemUnlockDisplay> itemDisplay;
    Ref<Node> itemContainer;

    Callback<> onClose;
    std::deque<std::string> queueInformation;
    double timeTap = -1;

    DESCRIBED(PopUpInfoDialogueController);
};

} // namespace trovelle
