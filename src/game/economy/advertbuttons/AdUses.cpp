/*
 * Runs a button that pays a reward a limited number of times and then locks itself until a saved
 * date. A click, with or without an advert, leads to SpendUse, which pays, lowers the saved count
 * and sets the date on the last use. CheckTime chooses between the open state and a looping timer
 * that updates the countdown. Subclasses supply the reward and may add to the look of the two
 * states.
 */
#include "game/economy/advertbuttons/AdUses.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {
namespace {

constexpr float tickSeconds = 0.5f;
/// Keeps a whole second from being rounded away.
constexpr double marginSeconds = 0.05;

} // namespace

DESCRIBE(AdUses, Component) {
    type.Field("useAd", &AdUses::useAd);
    type.Field("maxUses", &AdUses::maxUses);
    type.Field("refreshHours", &AdUses::refreshHours);
    type.Field("adPlacement", &AdUses::adPlacement);
    type.Field("countDown", &AdUses::countDown).Required();
    type.Field("usesText", &AdUses::usesText).Required();
    type.Field("adButton", &AdUses::adButton).Required();
    type.Field("countDownButton", &AdUses::countDownButton).Required();
    type.Field("lastTimeVar", &AdUses::lastTimeVar).Required();
    type.Field("usesVar", &AdUses::usesVar).Required();
}

DESCRIBE(AdCoinsStore, AdUses) {
    type.Field("type", &AdCoinsStore::currency);
    type.Field("amount", &AdCoinsStore::amount);
    type.Field("disableUsesText", &AdCoinsStore::disableUsesText).Required();
    type.Field("enableCont", &AdCoinsStore::enableCont).Required();
    type.Field("disableCont", &AdCoinsStore::disableCont).Required();
}

DESCRIBE(AdInventoryAdUses, AdUses) {
    type.Field("inventoryReward", &AdInventoryAdUses::inventoryReward).Required();
}

void AdUses::Validate(engine::Problems& problems) const {
    // A kept cloud copy or a cheat is judged by the declared bound, which this button's cycle must match.
    const VariableBase* uses = usesVar.Body();
    if (uses && uses->Most() && uses->Most() != maxUses) {
        problems.Add("{} holds at most {}, but a cycle has {} uses", uses->FullPath(), *uses->Most(),
                     maxUses);
    }
}

void AdUses::Start() {
    adButton->onClick.Add(this, &AdUses::OnClick);
    CheckTime();
}

void AdUses::CheckTime() {
    // The date alone decides about the lock. While it lies ahead, the count is left as it is.
    if (!TimeHasPassed(lastTimeVar.Value())) {
        TimersManager::SetLoopableTimer(tickSeconds, {this, &AdUses::OnTimeTick});
        // Called at once so that the countdown does not wait half a second for its first text.
        OnTimeTick();
        return;
    }
    SetAvailable(true);
    // Refills a cycle whose lock ended while no timer was running, for example between two
    // sessions. A partly used cycle keeps its count.
    if (UsesLeft() <= 0) {
        usesVar.SetValue(maxUses);
        Log::Info("Reset uses {}", maxUses);
    }
    ShowUses();
}

void AdUses::OnTimeTick() {
    if (TimeHasPassed(lastTimeVar.Value())) {
        // The timer is stopped before CheckTime, which now takes its open branch and starts no new
        // one.
        TimersManager::ClearTimer({this, &AdUses::OnTimeTick});
        usesVar.SetValue(maxUses);
        CheckTime();
        return;
    }
    const auto remaining = TimeUtils::TimeUntil(lastTimeVar.Value());
    // With 299.98 seconds left, the margin makes it 300.03, which reads "05:00" rather than
    // "04:59".
    countDown->SetText(TimeUtils::Countdown(remaining + engine::TimeSpan::FromSeconds(marginSeconds)));
    SetAvailable(false);
}

bool AdUses::TimeHasPassed(engine::DateTime target) const {
    return TimeUtils::TimeHasPassed(target);
}

void AdUses::SetAvailable(bool flag) {
    countDown->GetNode().Parent()->SetActive(!flag);
    countDownButton->SetActive(!flag);
    usesText->GetNode().Parent()->SetActive(flag);
    adButton->SetInteractable(flag);
}

void AdUses::OnClick() {
    if (!useAd) {
        SpendUse();
        return;
    }
    const auto onFinished = [this](const PlacementReward*, bool watched) {
        // An advert that was not watched costs no use and pays nothing.
        if (watched) {
            SpendUse();
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, adPlacement);
}

void AdUses::SpendUse() {
    // Read again here, as the click and the end of an advert are separate moments. The local value
    // also keeps the steps below on one count.
    const int left = UsesLeft();
    if (left <= 0) {
        return;
    }
    GiveReward();
    usesVar.SetValue(left - 1);
    ShowUses();
    // That was the last use, so the lock starts now and lasts refreshHours from this moment, not
    // from the first use.
    if (left == 1) {
        lastTimeVar.SetValue(NTimeManager::CurrentTime().AddHours(refreshHours));
        CheckTime();
    }
}

// Shows the spent uses, not the ones left: with 2 of 3 left it reads "1/3".
void AdUses::ShowUses() {
    usesText->SetText(fmt::format("{}/{}", maxUses - UsesLeft(), maxUses));
}

int AdUses::UsesLeft() const {
    // More than a cycle holds would pay without end and show a spent count below nothing.
    return std::clamp(usesVar.Value(), 0, maxUses);
}

void AdCoinsStore::Start() {
    // The base start already reaches this class's SetAvailable, so the right face is shown from
    // the beginning.
    AdUses::Start();
    // Seen while locked, when all uses are spent, so the text is fixed: "3/3" for three uses.
    disableUsesText->SetText(fmt::format("{0}/{0}", maxUses));
}

void AdCoinsStore::GiveReward() {
    MirelGameManager::CurrencyController()->AddTo(currency, amount, WorldPointOf(adButton->GetNode()),
                                                  "OverUI");
}

void AdCoinsStore::SetAvailable(bool flag) {
    AdUses::SetAvailable(flag);
    enableCont->SetActive(flag);
    disableCont->SetActive(!flag);
}

void AdInventoryAdUses::GiveReward() {
    inventoryReward->AddAmount(1);
}

} // namespace trovelle
