/*
 * Shows one of a set of notes and, once it is accepted, opens the popup that reveals the gift.
 * Enabling the screen draws a note; the button and the back key both lead to whichever gift the
 * button's listener gives. Both ways of giving go through OpenReveal, which counts the claim,
 * closes the open popups and returns the reveal for the caller to fill, or nothing if this screen
 * is no longer shown.
 */
#include "game/pickups/gift/MirelGIftScreenPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

// Notes are numbered 1 to 20, and each number needs its own text. The mask is stored as an int, so
// there is room for 31 at most.
constexpr int messageCount = 20;
/// A mask of the notes read since the last had all been read, so that none comes twice before every other
/// has.
constexpr std::string_view messagesReadKey = "GiftMessagesRead";

/// A note not read yet, counted from 1.
int DrawMessage() {
    constexpr unsigned every = (1u << messageCount) - 1;
    // Bits above the last note are dropped, so a mask saved with a larger count cannot upset the
    // comparison.
    unsigned read = unsigned(engine::Preferences::GetInt(messagesReadKey)) & every;
    // Keeps the list below from being empty, as there must be something to pick from.
    if (read == every) {
        read = 0;
    }
    std::vector<int> unread;
    for (int number = 1; number <= messageCount; ++number) {
        if ((read & (1u << (number - 1))) == 0) {
            unread.push_back(number);
        }
    }
    const int number = engine::Random::Pick(unread);
    const unsigned drawn = 1u << (number - 1);
    // Once all have been read they start over, but for the one just read.
    read |= drawn;
    // If notes 1 to 19 are read and 20 is drawn, the mask is full, so only the bit of note 20 is
    // stored and the next draw picks from 1 to 19.
    engine::Preferences::SetInt(messagesReadKey, int(read == every ? drawn : read));
    return number;
}

} // namespace

DESCRIBE(MirelGIftScreenPopup, ModalWithClosePopup) {
    type.Field("AcceptButton", &MirelGIftScreenPopup::giftButton).Required();
    type.Field("claimedMirelGiftVariableKey", &MirelGIftScreenPopup::claimedMirelGiftVariableKey).Required();
}

void MirelGIftScreenPopup::Awake() {
    ModalWithClosePopup::Awake();
    giftButton->onClick.Add(this, [this] { OpenBFDPopup(); });
}

void MirelGIftScreenPopup::OnEnable() {
    ModalWithClosePopup::OnEnable();
    // Each time the screen is enabled a note is drawn and marked as read, even if the gift is not
    // accepted then.
    message->SetText(Localization::Get(fmt::format("MirelGift_MessageRandom_{}", DrawMessage())));
}

void MirelGIftScreenPopup::OnBackKey() {
    // Goes through the button so that a replaced listener gives its own gift here too.
    giftButton->Click();
}

void MirelGIftScreenPopup::OpenBFDPopup() {
    // Comes first: if the note is no longer shown, nothing below may pay.
    const auto reveal = OpenReveal();
    if (!reveal) {
        return;
    }
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        avatar->ToggleInPhone(false);
    }
    MirelGameManager::MainHud()->ShowAllButtons();

    const auto balance = MirelGameManager::BalanceManager();
    // An empty pool only leaves out the item; coins, gems and experience are still given.
    if (const auto& pool = balance->MirelGiftData()->itemRewards; !pool.empty()) {
        reveal->SetItem(engine::Random::Pick(pool));
    }
    const auto& row = balance->MirelGiftDataLevel().Clamped(balance->PlayerCurrentLevel());
    reveal->SetCoins(row.coins);
    reveal->setGems(row.gems);
    reveal->setXP(row.xP);
}

// Gives exactly what it is passed: no experience, and the avatar and HUD buttons are left alone.
void MirelGIftScreenPopup::OpenBFDPopup(int coins, int gems, const std::string& id) {
    if (const auto reveal = OpenReveal()) {
        reveal->SetItem(id);
        reveal->SetCoins(coins);
        reveal->setGems(gems);
    }
}

Ref<UnlockedItemsMirelBFD> MirelGIftScreenPopup::OpenReveal() {
    // Tested before anything is counted, so a call on a hidden screen changes nothing.
    if (!IsShown()) {
        return nullptr;
    }
    const int claimed = engine::Preferences::GetInt(claimedMirelGiftVariableKey);
    engine::Preferences::SetInt(claimedMirelGiftVariableKey, claimed + 1);
    // Carries the count from before this claim: on the third, 2 is sent and 3 is stored.
    QoAnalytics::Send("MirelGif_Claimed", {{"PlayerLavel", MirelGameManager::CurrencyController()->Level()},
                                           {"TotalClaimed", claimed}});
    // Must come before the reveal is opened, or it would close that as well.
    Zelt::PopUp()->CloseAll();
    return MirelGameManager::MainHud()
        ->CallModalPopupWithName("UnlockItemsMirelGiftBFP", true)
        .As<UnlockedItemsMirelBFD>();
}

} // namespace trovelle
