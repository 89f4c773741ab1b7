/*
 * Describes letters, their rewards and the per-character assets to the engine, and turns a
 * letter's stored fields into what the mailbox shows. Title and content take the same path: each
 * is tried as a text key first, then shown as it stands. Sender name and portrait are both looked
 * up from the letter's character, and either may come back empty.
 */
#include "game/phone/mailbox/MailBoxMessage.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

// Both kinds of letter pass through here: a known key gives its text in the current language, and
// a string that is no key is returned unchanged.
std::string Readable(const std::string& keyOrText) {
    return Localization::KeyExist(keyOrText) ? Localization::Get(keyOrText) : keyOrText;
}

} // namespace

DESCRIBE(MessageRewardData) {
    type.Field("rewardType", &MessageRewardData::rewardType).Member();
    type.Field("rewardId", &MessageRewardData::rewardId);
    // A gift pays, and never takes: an amount below nothing pays nothing.
    type.Field("rewardAmount", &MessageRewardData::rewardAmount).Count();
}

DESCRIBE(MailBoxMessageSaveData) {
    type.Field("titleMessage", &MailBoxMessageSaveData::titleMessage).Names(engine::AssetKind::Text);
    type.Field("messageContent", &MailBoxMessageSaveData::messageContent).Names(engine::AssetKind::Text);
    type.Field("unlockDate", &MailBoxMessageSaveData::unlockDate);
    type.Field("unlockAfter", &MailBoxMessageSaveData::unlockAfter);
    type.Field("messageSeen", &MailBoxMessageSaveData::messageSeen);
    type.Field("rewardClaimed", &MailBoxMessageSaveData::rewardClaimed);
    type.Field("image", &MailBoxMessageSaveData::image).Names(engine::AssetKind::Picture);
    type.Field("character", &MailBoxMessageSaveData::character).Member();
    type.Field("rewards", &MailBoxMessageSaveData::rewards);
}

DESCRIBE(CharacterMessages, DataAsset) {
    type.Field("character", &CharacterMessages::character);
    type.Field("mailList", &CharacterMessages::mailList);
}

DESCRIBE(CharacterPortraits::Entry) {
    type.Field("characterId", &CharacterPortraits::Entry::characterId);
    type.Field("portrait", &CharacterPortraits::Entry::portrait).Required();
}

DESCRIBE(CharacterPortraits, DataAsset) {
    type.Field("portraits", &CharacterPortraits::portraits);
}

std::string MailBoxMessageSaveData::Title() const {
    return Readable(titleMessage);
}

std::string MailBoxMessageSaveData::Content() const {
    return Readable(messageContent);
}

// A character without an id gives an empty name; the full name is looked up only for an id that
// exists.
std::string MailBoxMessageSaveData::SenderName() const {
    const std::string id = CharacterIdsExtensions::GetID(character);
    return id.empty() ? "" : CharacterIdsExtensions::GetFullName(id);
}

// The first entry for a character wins, so a second entry for the same one is never reached.
Ref<engine::Picture> CharacterPortraits::GetPortrait(CharacterIds character) const {
    const auto found = std::ranges::find(portraits, character, &Entry::characterId);
    return found == portraits.end() ? nullptr : found->portrait;
}

} // namespace trovelle
