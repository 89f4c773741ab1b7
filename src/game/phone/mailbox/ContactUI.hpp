/*
 * Declares the card that shows one letter. The letter is passed to both calls and not stored.
 */
#pragma once

#include "game/phone/mailbox/MailBoxMessage.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

/// A letter's card in the mailbox's list.
class ContactUI : public Component {
public:
    void Setup(const MailBoxMessageSaveData& letter, Callback<> onPress);
    void UpdateVisuals(const MailBoxMessageSaveData& letter, bool isSelected);

private:
    Ref<engine::Text> characterNameText;
    Ref<engine::Text> messageTitleText;
    Ref<engine::Button> contactButton;
    Ref<engine::Image> ContactCard;
    // One of these three is the card's background at a time: the selected one if the card is
    // selected, else the one for its read state.
    Ref<engine::Picture> unreadSprite;
    Ref<engine::Picture> readSprite;
    Ref<engine::Picture> selectedSprite;
    Ref<engine::Image> characterPortraitFrame;
    Ref<CharacterPortraits> portraits;
    Ref<Node> giftIcon;

    DESCRIBED(ContactUI);
};

} // namespace trovelle
