#pragma once

#include "game/phone/mailbox/MailBoxMessage.hpp"

namespace trovelle {

/// Looks up the texts of the letters that a character has written.
class CharacterMessagesViewer : public Component {
public:
    std::vector<std::string> GetMessagesForCharacter(CharacterIds character) const;

private:
    std::vector<Ref<CharacterMessages>> characterMessagesSOList;

    DESCRIBED(CharacterMessagesViewer);
};

} // namespace trovelle
