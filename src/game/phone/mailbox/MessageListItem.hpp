#pragma once

#include "game/phone/mailbox/MailBoxMessage.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class RewardContainer;

/// The letter that the player is reading, with its photo or its gift.
class MessageListItem : public Component {
public:
    /// The callbacks change and save the letter; the gift is paid here.
    void Init(const MailBoxMessageSaveData& letter, Callback<> claim, Callback<> remove);
    void ClaimGift();

private:
    void ShowGift(bool waiting) const;

    Ref<engine::Text> messageText;
    Ref<engine::Text> fromChar;
    Ref<CharacterPortraits> charImages;
    Ref<engine::Image> charPortrait;
    Ref<RewardContainer> rewardContainerGO;
    Ref<engine::Button> claimButtonGO;
    Ref<Node> heartL;
    Ref<Node> heartR;
    Ref<Node> PhotoMemoryTemplate;
    Ref<engine::Image> imageMemory;
    Ref<engine::Button> deleteButton;

    /// Empty once they are claimed.
    std::vector<MessageRewardData> rewards;
    Callback<> onClaim;

    DESCRIBED(MessageListItem);
};

/// The panel that shows one letter at a time.
class CharacterMessagesController : public Component {
public:
    void DisplayMessages(const MailBoxMessageSaveData& letter, Callback<> claim, Callback<> remove);
    void Clear() { messagesContainer->DestroyChildren(); }

private:
    Ref<MessageListItem> messageTemplate;
    Ref<Node> messagesContainer;

    DESCRIBED(CharacterMessagesController);
};

} // namespace trovelle
