/*
 * Keeps the player's letters in one saved record. Awake fills it from the senders' assets when no
 * readable record exists, and MakeMessages adds the letters whose date has come. There is no list
 * in memory: each operation loads the whole record, and each change writes it back whole.
 */
#include "game/phone/mailbox/MailBoxManager.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

/// The saved form of the mailbox.
struct MailBoxMessageSaveDataWrapper {
    MailBoxManager::Letters messages;

    DESCRIBED(MailBoxMessageSaveDataWrapper);
};

DESCRIBE(MailBoxMessageSaveDataWrapper) {
    type.Field("messages", &MailBoxMessageSaveDataWrapper::messages);
}

namespace {

const SavedRecord<MailBoxMessageSaveDataWrapper> savedLetters("User:UserMailboxMessages");

} // namespace

DESCRIBE(MailBoxManager, Component) {
    type.Field("characterMessagesSOList", &MailBoxManager::characterMessagesSOList);
    type.Field("resourcesMessages", &MailBoxManager::resourcesMessages);
    type.Method("MakeMessages", &MailBoxManager::MakeMessages);
}

// Gives a list of its own, so a change to it lasts only if it is passed to SaveAllMessages.
MailBoxManager::Letters MailBoxManager::LoadAllMessages() {
    return savedLetters.Load().messages;
}

// Replaces all that was stored, so the list must hold every letter to be kept.
void MailBoxManager::SaveAllMessages(Letters letters) {
    savedLetters.Save({std::move(letters)});
}

// Letters that cannot be read, as a stranger's kept copy may hold, are set aside and written anew, as if none
// had come, rather than leave the mailbox empty for good.
void MailBoxManager::Awake() {
    // With a readable record the assets are not looked at again, so letters added to them later do
    // not arrive this way.
    if (savedLetters.TryLoad()) {
        return;
    }
    Letters letters;
    for (const auto& sender : characterMessagesSOList) {
        // A copy, because the lines below overwrite its fields and the asset must keep its keys.
        for (MailBoxMessage letter : sender->mailList) {
            letter.character = sender->character;
            // The text is looked up now and stored in place of the key, so the saved letter keeps
            // the language of this moment.
            letter.titleMessage = Localization::Get(letter.titleMessage);
            letter.messageContent = Localization::Get(letter.messageContent);
            letters.push_back(std::move(letter));
        }
    }
    SaveAllMessages(std::move(letters));
    Log::Info("Messages saved to JSON from ScriptableObjects.");
}

// An empty date means that the letter is ready at once. One that cannot be parsed is logged and
// holds the letter back.
bool MailBoxManager::IsMessageReady(const std::string& unlockDate) {
    if (unlockDate.empty()) {
        return true;
    }
    const auto date = engine::DateTime::Parse(unlockDate);
    if (!date) {
        Log::Warning(" !!!!!!!Invalid UnlockDate format: {}", unlockDate);
    }
    return date && NTimeManager::CurrentTime() >= date->Date();
}

void MailBoxManager::AddMessage(MailBoxMessageSaveData letter) {
    Log::Info("Message added: {} - {}", letter.titleMessage, letter.messageContent);
    Letters letters = LoadAllMessages();
    letters.push_back(std::move(letter));
    // Written back at once, so the next AddMessage in a loop loads a list that includes this
    // letter.
    SaveAllMessages(std::move(letters));
}

void MailBoxManager::MakeMessages() {
    for (const MailBoxMessage& letter : resourcesMessages) {
        if (IsMessageReady(letter.unlockDate)) {
            AddMessage(letter);
        }
    }
}

bool MailBoxManager::newMessages() const {
    // True if at least one letter is unseen. An empty mailbox gives false, since all_of holds for
    // an empty list.
    return !std::ranges::all_of(LoadAllMessages(), &MailBoxMessageSaveData::messageSeen);
}

} // namespace trovelle
