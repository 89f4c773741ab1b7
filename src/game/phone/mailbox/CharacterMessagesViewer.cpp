/*
 * Gathers the letter texts of one character from the senders' assets.
 */
#include "game/phone/mailbox/CharacterMessagesViewer.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(CharacterMessagesViewer, Component) {
    type.Field("characterMessagesSOList", &CharacterMessagesViewer::characterMessagesSOList);
}

// Several entries may share a character, and their texts then follow each other in list order. A
// character without letters gives an empty list and a warning, not a failure.
std::vector<std::string> CharacterMessagesViewer::GetMessagesForCharacter(CharacterIds character) const {
    std::vector<std::string> texts;
    for (const auto& sender : characterMessagesSOList) {
        if (sender->character == character) {
            std::ranges::transform(sender->mailList, std::back_inserter(texts), &MailBoxMessage::Content);
        }
    }
    if (texts.empty()) {
        Log::Warning("No messages found for character {}", engine::EnumName(character));
    }
    return texts;
}

} // namespace trovelle
