#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Picture;
class Rect;
class Text;
} // namespace engine

namespace trovelle {

/// A short notice that slides in over the game. While it is up, further ones are dropped.
class PopUpInfoController : public Component {
public:
    enum class TypeInfo {
        Concert,
        Consumable,
        Decoration,
        Furniture,
        Shop,
        Story,
        Fame,
        Coin,
        Shard,
        Idol,
        DailyQuestsComplete
    };

    // With useVerbalis the text is a key. The plain banner does not call onClose.
    void Show(const std::string& text, Callback<> onClose = {}, bool autoHide = true, float seconds = 3,
              bool useVerbalis = true);
    virtual void ShowPopup(const std::string& text, Ref<engine::Picture> picture = {},
                           Callback<> onClose = {}, bool autoHide = true, float seconds = 3,
                           bool useVerbalis = true);
    /// Takes a key, or else the words themselves.
    void ShowPopUpSpriteIndex(const std::string& text, TypeInfo kind, float seconds);
    virtual void HidePopup();

    bool IsEnabled() const { return isEnabled; }
    void SetFront() { GetNode().SetAsLastSibling(); }
    void ClearText();
    Ref<engine::Button> CloseButton() const { return closeButton; }

    void Validate(engine::Problems& problems) const override;

protected:
    void OnDisable() override { isEnabled = false; }
    /// Just after it comes in, it moves again whenever the bubbles that it keeps off do, as they step out
    /// from under the HUD coming back.
    void LateUpdate() override;
    static std::string ParseText(const std::string& text, bool useVerbalis);
    /// Slides it in or out, empty.
    void SetUp(bool up);

    Ref<engine::Text> textLabel;

private:
    Task<> WaitToClose(float seconds);
    /// Moves the plate from its place to the nearest where it lies over none of the world's bubbles and
    /// badges, nor the HUD, in the screen's upper half; it stays in its place where there is none.
    void MoveClearOfBubbles();

    Ref<engine::Button> closeButton;
    Ref<engine::Image> icon;
    /// Where the plate drops into, which it may drop further from.
    Ref<engine::Rect> place;
    std::optional<Vec2> placeAt;
    /// The bubbles' areas that the plate was last placed off.
    std::optional<std::vector<engine::Bounds>> keptOff;
    double settlesUntil = 0;
    /// One for each TypeInfo.
    std::vector<Ref<engine::Picture>> sprites;

    bool isEnabled = false;

    DESCRIBED(PopUpInfoController);
};

} // namespace trovelle
