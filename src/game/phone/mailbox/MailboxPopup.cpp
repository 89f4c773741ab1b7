/*
 * Runs the mailbox screen on top of the saved list of letters. Opening it sorts and saves the
 * list, builds the cards and opens the first letter; tapping a card opens that one. Opening marks
 * the letter as seen and hands it to the reading panel with two callbacks, one to mark its gift as
 * claimed and one to ask before deleting. The cards and the selection are plain indices into the
 * saved list, so any change of its order or length must be followed by a rebuild.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/phone/mailbox/ContactUI.hpp"
#include "game/phone/mailbox/MailBoxManager.hpp"
#include "game/phone/mailbox/MessageListItem.hpp"

namespace trovelle {

/// The phone's mailbox: a card for each letter, the unread ones first, and the letter that is open.
///
/// Card i stands for letter i of the save. Every change reads the save first, and new letters join at its
/// end.
class MailboxPopup : public Component {
    void OnEnable() override {
        auto letters = MailBoxManager::LoadAllMessages();
        // False sorts before true, and a stable sort keeps equals in order: seen, new, seen, new
        // becomes letters 2, 4, 1, 3.
        std::ranges::stable_sort(letters, {}, &MailBoxMessageSaveData::messageSeen);
        // Saved before the cards are built, since RefreshContacts loads the list again and must
        // find this order.
        MailBoxManager::SaveAllMessages(letters);
        RefreshContacts();
        if (!letters.empty()) {
            OpenLetter(0);
        }
    }

    void RefreshContacts() {
        // The old index may point at another letter or past the end by now, so the selection goes
        // together with the cards.
        selected.reset();
        contacts.clear();
        contactsContainer->DestroyChildren();
        messagesController->Clear();
        DeleteConfirmationPopup->SetActive(false);
        const auto letters = MailBoxManager::LoadAllMessages();
        for (size_t i = 0; i < letters.size(); ++i) {
            contacts.push_back(engine::Instantiate(contactTemplate, contactsContainer));
            contacts[i]->Setup(letters[i], {this, [this, i] { OpenLetter(i); }});
        }
        UpdateVisuals(letters);
    }

    void UpdateVisuals(const MailBoxManager::Letters& letters) const {
        for (size_t i = 0; i < contacts.size(); ++i) {
            // An empty selection equals no index, so no card is then highlighted.
            contacts[i]->UpdateVisuals(letters[i], i == selected);
        }
        emptyNotice->SetActive(contacts.empty());
    }

    void OpenLetter(size_t index) {
        // Set before Mark, which works on the selected letter and redraws the cards by it.
        selected = index;
        const auto letter = Mark(&MailBoxMessageSaveData::messageSeen);
        messagesController->DisplayMessages(letter,
                                            {this, [this] { Mark(&MailBoxMessageSaveData::rewardClaimed); }},
                                            {this, &MailboxPopup::OpenConfirmationPopup});
    }

    /// Sets one flag of the selected letter.
    MailBoxMessageSaveData Mark(bool MailBoxMessageSaveData::* flag) const {
        auto letters = MailBoxManager::LoadAllMessages();
        // Needs a selection. The index is checked here, so the plain access at the end relies on
        // it.
        letters.at(*selected).*flag = true;
        MailBoxManager::SaveAllMessages(letters);
        UpdateVisuals(letters);
        return letters[*selected];
    }

    void OpenConfirmationPopup() { DeleteConfirmationPopup->SetActive(true); }
    void CancelDeletion() { DeleteConfirmationPopup->SetActive(false); }

    void DeleteMessageFromList() {
        auto letters = MailBoxManager::LoadAllMessages();
        // Both value() and at() throw when there is nothing to delete, so the erase below is
        // reached only with a valid index.
        Log::Info("Removing message: {}", letters.at(selected.value()).titleMessage);
        letters.erase(letters.begin() + *selected);
        MailBoxManager::SaveAllMessages(std::move(letters));
        // Every letter after the removed one has moved down: with 1 deleted, the old 2 is now 1.
        // The rebuild gives the cards their new indices and leaves no letter open.
        RefreshContacts();
    }

    void OnClosePopup() { GetComponentInParent<PhonePopup>()->onClosePhoneApp.Raise(); }

    Ref<ContactUI> contactTemplate;
    Ref<Node> contactsContainer;
    Ref<CharacterMessagesController> messagesController;
    Ref<Node> DeleteConfirmationPopup;
    Ref<Node> emptyNotice;

    std::vector<Ref<ContactUI>> contacts;
    std::optional<size_t> selected;

    DESCRIBED(MailboxPopup);
};

DESCRIBE(MailboxPopup, Component) {
    type.Field("contactTemplate", &MailboxPopup::contactTemplate).Required();
    type.Field("contactsContainer", &MailboxPopup::contactsContainer).Required();
    type.Field("messagesController", &MailboxPopup::messagesController).Required();
    type.Field("DeleteConfirmationPopup", &MailboxPopup::DeleteConfirmationPopup).Required();
    type.Field("emptyNotice", &MailboxPopup::emptyNotice).Required();
    type.Method("CancelDeletion", &MailboxPopup::CancelDeletion);
    type.Method("DeleteMessageFromList", &MailboxPopup::DeleteMessageFromList);
    type.Method("OnClosePopup", &MailboxPopup::OnClosePopup);
}

} // namespace trovelle
