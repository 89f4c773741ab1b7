#pragma once

#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/progression/daily/DailyRewardList.hpp"

namespace trovelle {

/// One thing that a letter gives.
struct MessageRewardData {
    DailyRewardType rewardType = DailyRewardType::Coins;
    /// The inventory id of furniture or an outfit.
    std::string rewardId;
    /// Of coins or shards.
    int rewardAmount = 0;

    DESCRIBED(MessageRewardData);
};

/// One letter, as it is saved.
struct MailBoxMessageSaveData {
    // In the player's language.
    std::string Title() const;
    std::string Content() const;
    std::string SenderName() const;
    /// A letter with a picture gives nothing.
    bool HasGift() const { return image.empty() && !rewards.empty() && !rewardClaimed; }

    // Authored letters, and those of older saves, hold the keys of texts, which are shown in the player's
    // language; a letter is saved in the language of the moment it came.
    std::string titleMessage;
    std::string messageContent;
    /// The day from which it may be delivered; empty for at once.
    std::string unlockDate;
    int unlockAfter = 0;
    bool messageSeen = false;
    bool rewardClaimed = false;
    /// The key of a picture.
    std::string image;
    CharacterIds character = CharacterIds::Trovelle;
    std::vector<MessageRewardData> rewards;

    DESCRIBED(MailBoxMessageSaveData);
};

/// Content writes a letter just as it is saved.
using MailBoxMessage = MailBoxMessageSaveData;

/// The letters that one character has written to a new player.
struct CharacterMessages : DataAsset {
    CharacterIds character = CharacterIds::Trovelle;
    std::vector<MailBoxMessage> mailList;

    DESCRIBED(CharacterMessages);
};

/// The portrait of each character.
struct CharacterPortraits : DataAsset {
    struct Entry {
        CharacterIds characterId = CharacterIds::Trovelle;
        Ref<engine::Picture> portrait;

        DESCRIBED(Entry);
    };

    /// Empty for a character without one.
    Ref<engine::Picture> GetPortrait(CharacterIds character) const;

    std::vector<Entry> portraits;

    DESCRIBED(CharacterPortraits);
};

} // namespace trovelle
