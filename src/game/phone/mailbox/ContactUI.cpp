/*
 * Fills in a letter's card in two steps. Setup writes what stays fixed, and UpdateVisuals sets
 * what depends on whether the letter is read, selected or carries a gift. The card keeps no
 * reference to the letter, so its owner passes it in again after each change.
 */
#include "game/phone/mailbox/ContactUI.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(ContactUI, Component) {
    type.Field("characterNameText", &ContactUI::characterNameText).Required();
    type.Field("messageTitleText", &ContactUI::messageTitleText).Required();
    type.Field("contactButton", &ContactUI::contactButton).Required();
    type.Field("ContactCard", &ContactUI::ContactCard).Required();
    type.Field("unreadSprite", &ContactUI::unreadSprite).Required();
    type.Field("readSprite", &ContactUI::readSprite).Required();
    type.Field("selectedSprite", &ContactUI::selectedSprite).Required();
    type.Field("characterPortraitFrame", &ContactUI::characterPortraitFrame).Required();
    type.Field("portraits", &ContactUI::portraits).Required();
    type.Field("giftIcon", &ContactUI::giftIcon).Required();
}

// Adds the handler to the button, so it is meant to run once for each card.
void ContactUI::Setup(const MailBoxMessageSaveData& letter, Callback<> onPress) {
    characterNameText->SetText(Localization::GetFormat("Mail_From", letter.SenderName()));
    // The title goes in as outside text, while the sender's name is set into a localized phrase.
    messageTitleText->SetOutsideText(letter.Title());
    characterPortraitFrame->SetPicture(portraits->GetPortrait(letter.character));
    contactButton->onClick.Add(std::move(onPress));
}

void ContactUI::UpdateVisuals(const MailBoxMessageSaveData& letter, bool isSelected) {
    const auto restingSprite = letter.messageSeen ? readSprite : unreadSprite;
    // Selection outweighs the read state: a selected card looks the same whether or not its letter
    // was seen, and the difference returns when it is deselected.
    ContactCard->SetPicture(isSelected ? selectedSprite : restingSprite);
    giftIcon->SetActive(letter.HasGift());
}

} // namespace trovelle
