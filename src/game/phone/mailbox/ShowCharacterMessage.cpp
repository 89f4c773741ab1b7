/*
 * A flowchart command that looks up a letter's title and text, passes the finished letter to the
 * mailbox manager and lets the flowchart go on.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/phone/mailbox/MailBoxManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

/// Posts a letter from a character to the player's mailbox, written in the player's language of the moment.
class ShowCharacterMessage : public engine::Command {
    void OnEnter() override {
        if (const auto mailbox = MirelGameManager::MailboxManager()) {
            // The fields must be named in the order in which the struct declares them. Those left
            // out keep their defaults, so the letter arrives unread and with its gift unclaimed.
            // The title and content are texts by now, no longer keys, and the mailbox shows them
            // as they are.
            mailbox->AddMessage({.titleMessage = Localization::Get(titleMessageKey),
                                 .messageContent = Localization::Get(messageKey),
                                 .unlockDate = NTimeManager::CurrentTime().ToString("G"),
                                 .image = image,
                                 .character = character,
                                 .rewards = rewards});
        } else {
            Log::Error("MailBoxManager not found in the scene.");
        }
        // Runs on both paths, so a scene without a mailbox loses the letter but does not stall the
        // conversation.
        Continue();
    }

    CharacterIds character = CharacterIds::Trovelle;
    std::string titleMessageKey;
    std::string messageKey;
    std::string image;
    std::vector<MessageRewardData> rewards;

    DESCRIBED(ShowCharacterMessage);
};

DESCRIBE(ShowCharacterMessage, engine::Command) {
    type.Field("character", &ShowCharacterMessage::character);
    type.Field("titleMessageKey", &ShowCharacterMessage::titleMessageKey).Names(engine::AssetKind::Text);
    type.Field("messageKey", &ShowCharacterMessage::messageKey).Names(engine::AssetKind::Text);
    type.Field("image", &ShowCharacterMessage::image).Names(engine::AssetKind::Picture);
    type.Field("rewards", &ShowCharacterMessage::rewards);
}

} // namespace trovelle
