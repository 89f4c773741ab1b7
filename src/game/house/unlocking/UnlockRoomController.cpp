/*
 * Leads one room from offer to finished building, with the saved room record deciding what is
 * shown. CheckStatusOfRoom reads the record's flags once the data has loaded, and again at each
 * level-up. A purchase or a completed advert writes new dates through SetTimer and then restarts
 * the countdown, which marks the room repaired once the finish has passed. Records are handed out
 * by value, so a change counts once SaveRoom has stored it.
 */
#include "game/house/unlocking/UnlockRoomController.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/device/Clock.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/house/unlocking/PopupUnlockRoomPurchase.hpp"
#include "game/house/unlocking/UnlockRoomBfdPopup.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr double timerStepSeconds = 0.5;

RoomsManager& Rooms() {
    return *MirelGameManager::RoomsManager();
}

template <class Screen>
Ref<Screen> Push(const std::string& name) {
    return MirelGameManager::MainHud()->CallModalPopupWithName(name, true).template As<Screen>();
}

/// Each further room takes longer. The one just bought counts as owned.
double RepairSeconds() {
    const auto owned = std::ranges::count_if(InventoryDatabase::GetItemsOf(InventoryType::AcademySpace),
                                             [](const auto& room) { return room->GetAmount() > 0; });
    // The index is the count less one: three owned rooms read tier 2.
    return MirelGameManager::BalanceManager()->RoomsTier().Clamped(static_cast<int>(owned) - 1).time + 1;
}

// 75 seconds read 01:15 and 3725 seconds read 01:02:05; the hours are left out while they are
// zero.
std::string ClockText(TimeSpan span) {
    const std::string minutes = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return span.Hours() == 0 ? minutes : fmt::format("{:02}:{}", span.Hours(), minutes);
}

} // namespace

DESCRIBE(UnlockRoomController, Component) {
    type.Field("room", &UnlockRoomController::room).Required();
    type.Field("store", &UnlockRoomController::store).Required();
    type.Field("roomIdReference", &UnlockRoomController::roomIdReference).Required();
    type.Field("locked", &UnlockRoomController::locked).Required();
    type.Field("PlayerLevelRequiredText", &UnlockRoomController::playerLevelRequiredText).Required();
    type.Field("repair", &UnlockRoomController::repair).Required();
    type.Field("alert", &UnlockRoomController::alert).Required();
    type.Field("costText", &UnlockRoomController::costText).Required();
    type.Field("timer", &UnlockRoomController::timer).Required();
    type.Field("timerText", &UnlockRoomController::timerText).Required();
    type.Field("fillTimer", &UnlockRoomController::fillTimer).Required();
    type.Field("ad", &UnlockRoomController::ad).Required();
    type.Field("done", &UnlockRoomController::done).Required();
    type.Field("derelict", &UnlockRoomController::derelict).Required();
    type.Field("repaired", &UnlockRoomController::repaired).Required();
    type.Method("OnClickRepair", &UnlockRoomController::OnClickRepair);
    type.Method("OnClickWatchAd", &UnlockRoomController::OnClickWatchAd);
    type.Method("OnClickDone", &UnlockRoomController::OnClickDone);
}

// Both mistakes would otherwise surface late, in Purchase or when InstantiateRoom asks for the
// activity. An unset room or store is passed over here.
void UnlockRoomController::Validate(engine::Problems& problems) const {
    if (room && store && std::ranges::count(store->ItemIds(), room->ID()) == 0) {
        problems.Add("its store does not sell the room {}", room->ID());
    }
    if (room && !NActivityDatabase::GetActivityById(roomIdReference)) {
        problems.Add("there is no activity {}", roomIdReference);
    }
}

void UnlockRoomController::OnEnable() {
    Show(nullptr);
    StartRoutine(WaitForData());
}

// May run before WaitForData has subscribed, or when a manager no longer exists, hence the tests.
void UnlockRoomController::OnDisable() {
    if (const auto currencies = MirelGameManager::CurrencyController()) {
        currencies->onLevelUp.RemoveAll(this);
    }
    if (const auto decoration = DecorationManager::Instance()) {
        decoration->SwitchEditMode.RemoveAll(this);
    }
    if (const auto rooms = MirelGameManager::RoomsManager()) {
        rooms->RemoveRoom(this);
    }
}

Task<> UnlockRoomController::WaitForData() {
    co_await engine::Until([] { return Rooms().DataLoaded(); });
    MirelGameManager::CurrencyController()->onLevelUp.Add(this, &UnlockRoomController::CheckStatusOfRoom);
    DecorationManager::Instance()->SwitchEditMode.Add(this, &UnlockRoomController::SwitchEditMove);
    Rooms().EnableRoom(this, room);
    CheckStatusOfRoom();
}

RoomsManager::RoomData UnlockRoomController::RoomData() const {
    return Rooms().GetRoom(room->ID());
}

Ref<ProductObject> UnlockRoomController::GetProduct() const {
    return NStoreObject::GetProduct(room->ID());
}

// The latest stage is asked for first, because a finished room normally has the earlier flags set
// too. A room that is unlocked but not repaired takes up its countdown from the saved dates, which
// also settles a repair that ended while the game was closed.
void UnlockRoomController::CheckStatusOfRoom() {
    const auto record = RoomData();
    if (record.isCompleted) {
        InstantiateRoom();
    } else if (!record.isUnlocked) {
        ShowOffer();
    } else if (record.isRepaired) {
        Show(done);
    } else {
        StartRepair();
    }
}

// The alert goes with the offer and the advert button with the timer. The building stays derelict
// for anything but done, null included.
void UnlockRoomController::Show(Ref<Node> display) {
    for (const auto& each : {locked, repair, timer, done}) {
        each->SetActive(each == display);
    }
    alert->SetActive(display == repair);
    ad->SetActive(display == timer);
    derelict->SetActive(display != done);
    repaired->SetActive(display == done);
}

void UnlockRoomController::ShowOffer() {
    playerLevelRequiredText->SetText(std::to_string(room->FameRequired()));
    costText->SetText(PopupUnlockRoomPurchase::CostLabel(GetProduct()->costAmmount()));
    // A level equal to the requirement is enough: with 5 required, level 4 shows locked and level
    // 5 shows repair.
    Show(MirelGameManager::CurrencyController()->Level() < room->FameRequired() ? locked : repair);
}

// Switches the parent and not the displays, so their own flags survive and the one chosen by Show
// is back when editing ends.
void UnlockRoomController::SwitchEditMove(bool editing) {
    locked->Parent()->SetActive(!editing);
}

void UnlockRoomController::OnClickRepair() {
    const auto popup = Push<PopupUnlockRoomPurchase>("RepairRoom_popup");
    const auto sample = room->RepresentativeDecoItem();
    popup->SetUnlockRoomController(this);
    popup->SetCost(GetProduct()->costAmmount());
    popup->SetDecoItem(sample ? DecorationItemsDatabase::GetItemByInventoryID(sample->ID()) : nullptr);
    popup->SetName();
}

void UnlockRoomController::Purchase() {
    // A repeated call would find the room owned and start its repair over from now.
    if (RoomData().isUnlocked) {
        return;
    }
    // A room that is owned already cannot be bought again, and only lacks its repair.
    if (room->IsUnlocked() || store->buyProduct(GetProduct())) {
        StartUnlock();
    } else {
        MirelGameManager::MainHud()->OpenStorePopup();
    }
}

void UnlockRoomController::StartUnlock() {
    // The dates must be saved first, because the countdown reads the record once, when it starts.
    SetTimer(engine::Clock::Now(), RepairSeconds());
    StartRepair();
}

void UnlockRoomController::SetTimer(DateTime start, double seconds) {
    auto record = RoomData();
    record.isUnlocked = true;
    record.SetDateToUnlock(start, start.AddSeconds(seconds));
    Rooms().SaveRoom(record);
}

// Also called at a level-up and after an advert. Stopping the old routine leaves a single
// countdown to reach RepairRoom.
void UnlockRoomController::StartRepair() {
    countdown.Stop();
    countdown = StartRoutine(RunTimerToUnlock());
}

Task<> UnlockRoomController::RunTimerToUnlock() {
    const auto record = RoomData();
    const DateTime finish = record.DateToUnlock();
    // At least one second, so that the division below has no zero divisor. With 120 seconds in
    // total and 30 left, the bar stands at 1 - 30 / 120 = 0.75.
    const double totalSeconds = std::max((finish - record.StartDateUnlock()).TotalSeconds(), 1.0);
    while (engine::Clock::Now() < finish) {
        const TimeSpan remaining = finish - engine::Clock::Now();
        fillTimer->SetFillAmount(static_cast<float>(1 - remaining.TotalSeconds() / totalSeconds));
        timerText->SetText(ClockText(remaining));
        Show(timer);
        co_await engine::RealSeconds(timerStepSeconds);
    }
    RepairRoom();
}

void UnlockRoomController::RepairRoom() {
    // The sound belongs to a countdown that was on display. A repair found finished on loading has
    // not shown the timer and stays silent.
    if (timer->ActiveSelf()) {
        PlaySound("SFX_FinishTimer");
    }
    auto record = RoomData();
    record.isRepaired = true;
    Rooms().SaveRoom(record);
    Show(done);
}

void UnlockRoomController::OnClickWatchAd() {
    const auto finishRepair = [this](const PlacementReward*, bool completed) {
        // The countdown may have ended while the video played, which leaves nothing to shorten.
        // Otherwise a finish in the distant past lets the new countdown skip its loop and end at
        // once.
        if (completed && !RoomData().isRepaired) {
            SetTimer(DateTime::MinValue(), 0);
            StartRepair();
        }
    };
    MirelGameManager::TrySeeAd({this, finishRepair}, "AD_QuickRoomRepair");
}

void UnlockRoomController::OnClickDone() {
    auto record = RoomData();
    // A second click must not grant the room's rewards again, so the flag is saved before the
    // popup opens.
    if (record.isCompleted) {
        return;
    }
    record.isCompleted = true;
    Rooms().SaveRoom(record);
    Push<UnlockRoomBfdPopup>("RoomUnlock_Popup")->SetData(room);
    InstantiateRoom();
    MirelGameManager::QuestManager()->UpdateQuestProgress(Quest::RoomsUnlocked);
    QoAnalytics::Send("Room_Unlocked", {{"Room", room->DataName()}});
    Rooms().UnlockRoom();
}

// Reached from OnClickDone and, for a room completed earlier, from CheckStatusOfRoom. The node is
// destroyed last, once the activity has been generated.
void UnlockRoomController::InstantiateRoom() {
    NSceneManager::CurrentScene()->GenerateActivities({NActivityDatabase::GetActivityById(roomIdReference)});
    MirelGameManager::Instance()->LoadRemainingRooms();
    SetActive(false);
    GetNode().Destroy();
}

} // namespace trovelle
