#pragma once

#include "game/phone/mailbox/MailBoxMessage.hpp"

namespace trovelle {

/// Delivers letters. It keeps no copy of them, so it cannot undo what the player did in the mailbox.
class MailBoxManager : public Component {
public:
    using Letters = std::vector<MailBoxMessageSaveData>;

    /// Empty when the saved text cannot be read.
    static Letters LoadAllMessages();
    static void SaveAllMessages(Letters letters);
    /// From the midnight that begins the date's day.
    static bool IsMessageReady(const std::string& unlockDate);

    void AddMessage(MailBoxMessageSaveData letter);
    /// Delivers those of resourcesMessages that are ready, whether or not it has before.
    void MakeMessages();
    bool newMessages() const;

private:
    // Before any conversation can add a letter, which would make the mailbox count as filled.
    void Awake() override;

    std::vector<Ref<CharacterMessages>> characterMessagesSOList;
    std::vector<MailBoxMessage> resourcesMessages;

    DESCRIBED(MailBoxManager);
};

} // namespace trovelle
