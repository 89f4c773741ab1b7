/*
 * Runs the gift box in the room, from the countdown through the ready box to its opening and the
 * next countdown. Every change of state goes through Enter, which updates the visible parts and
 * the animation. A loop started at the beginning compares the stored time of the next gift with
 * the clock, and also notices when that time was moved by a claim elsewhere. A tap and the
 * tutorial share one coroutine, which takes over camera and screen, opens the note and gives
 * control back; only the usual gift then starts a new wait.
 */
#include "game/pickups/gift/MirelGiftActivity.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/pickups/gift/MirelGIftScreenPopup.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/sessions/SessionsManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

// The box turns ready at most about this long after its time has come.
constexpr double timerStepSeconds = 0.25;
constexpr float closeZoom = 1;
constexpr float usualZoom = 3.25f;
constexpr float zoomSeconds = 0.8f;
// Longer than zoomSeconds, so the zoom in has ended before the zoom out starts.
constexpr double unwrapSeconds = 3.52;

} // namespace

DESCRIBE(MirelGiftActivity, Component) {
    type.Field("nextReloadVar", &MirelGiftActivity::nextReloadVar).Required();
    type.Field("giftClaimedTodayVar", &MirelGiftActivity::giftClaimedTodayVar).Required();
    type.Field("giftClaimedTotalVar", &MirelGiftActivity::giftClaimedTotalVar).Required();
    type.Field("lastDailyResetVar", &MirelGiftActivity::lastDailyResetVar).Required();
    type.Field("cameraPosition", &MirelGiftActivity::cameraPosition).Required();
    type.Field("SFX_Tap", &MirelGiftActivity::SFX_Tap).Names(engine::AssetKind::Sound);
    type.Field("box", &MirelGiftActivity::box).Required();
    type.Field("information", &MirelGiftActivity::information).Required();
    type.Field("readyIcon", &MirelGiftActivity::readyIcon).Required();
    type.Field("timerInfo", &MirelGiftActivity::timerInfo).Required();
    type.Field("lighting", &MirelGiftActivity::lighting).Required();
    type.Field("displayTimer", &MirelGiftActivity::displayTimer).Required();
    type.Field("boxCollider", &MirelGiftActivity::boxCollider).Required();
    type.Method("PlaySFX", &PlaySound);
}

void MirelGiftActivity::Start() {
    SortWithFurniture();
    // Until the tutorial's blocks are finished the box stays hidden. When the tutorial ends,
    // SetReady offers the gift at once, whatever the stored time says.
    if (MirelTutorialController::AllBlocksFinished()) {
        Enter(State::Waiting);
    } else {
        MirelGameManager::TutorialController()->MirelGiftActivity = this;
        Enter(State::Hidden);
        MirelTutorialController::OnFinishTutorial->Add(this, &MirelGiftActivity::SetReady);
    }
    MirelGameManager::DecorationManager()->SwitchEditMode.Add(this, &MirelGiftActivity::OnSwitchEditMode);
    Spawn(WatchTimer());
}

// It stands on the ground as furniture does, so whatever stands before it, a plant or a character, is drawn
// over it, and it over what stands behind.
void MirelGiftActivity::SortWithFurniture() {
    if (const auto group = box->GetComponent<engine::SortingGroup>()) {
        group->SetSorting("Furniture", Scenery::SortingOrderAt(boxCollider->WorldBounds().min.y));
    }
}

void MirelGiftActivity::Enter(State state) {
    // Set first, because ShowState reads the field and not the argument.
    currentState = state;
    ShowState();
    const bool isLively = state == State::Ready || state == State::Opening;
    // Hidden and StandBy play the waiting animation too.
    GetComponent<engine::Animator>()->Play(state == State::Opening ? "Claim"
                                           : isLively              ? "Ready"
                                                                   : "Waiting");
}

// Works everything out anew from the state and the edit mode, so it can be called after either
// changes. In StandBy, for example, the box shows without its information or lighting; edit mode
// hides just the information.
void MirelGiftActivity::ShowState() {
    const bool ready = currentState == State::Ready;
    const bool hasNews = ready || currentState == State::Waiting;
    box->SetActive(currentState != State::Hidden);
    information->SetActive(hasNews && !inEditMode);
    readyIcon->SetActive(ready);
    timerInfo->SetActive(!ready);
    lighting->SetActive(ready || currentState == State::Opening);
}

void MirelGiftActivity::SetReady() {
    Enter(State::Ready);
    // Raised after the change, so listeners find the box ready and can claim from it.
    SessionReady->Raise();
}

void MirelGiftActivity::OnSwitchEditMode(bool editing) {
    inEditMode = editing;
    // Refreshes the parts without Enter, which would also start the animation over.
    ShowState();
}

// Acts only in Waiting and Ready. While the box is hidden, opening or standing by, the loop keeps
// running but leaves the state to others.
Task<> MirelGiftActivity::WatchTimer() {
    while (true) {
        if (currentState == State::Waiting) {
            UpdateTimer();
            EvaluateIfIsReady();
        } else if (currentState == State::Ready && nextReloadVar.Value() > NTimeManager::CurrentTime()) {
            // It was claimed on the phone meanwhile.
            Enter(State::Waiting);
            UpdateTimer();
        }
        co_await engine::Seconds(timerStepSeconds);
    }
}

void MirelGiftActivity::EvaluateIfIsReady() {
    const engine::DateTime now = NTimeManager::CurrentTime();
    // A default date means that no time was ever stored. The present is stored then, and since the
    // test below is strict, the gift becomes ready at a later check, a quarter of a second on.
    if (nextReloadVar.Value() == engine::DateTime()) {
        nextReloadVar.SetValue(now);
    }
    if (now > nextReloadVar.Value()) {
        SetReady();
    }
}

void MirelGiftActivity::UpdateTimer() {
    // The tenth of a second is added to what is left: 0.05 seconds past the time still gives 0.05
    // and is shown, while 0.2 past gives -0.1 and leaves the last text standing.
    const engine::TimeSpan left = nextReloadVar.Value() - NTimeManager::CurrentTime().AddSeconds(-0.1);
    if (left >= engine::TimeSpan()) {
        displayTimer->SetText(LocalizedTimers::GetRemainingTimeForSpan(left));
    }
}

void MirelGiftActivity::OnPointerClick(engine::PointerEvent& /*event*/) {
    // During the tutorial the box is claimed through ClaimRewardFromTutorial, and in edit mode a
    // tap is not meant for the gift.
    if (MirelTutorialController::AllBlocksFinished() && !inEditMode) {
        ClaimReward();
    }
}

void MirelGiftActivity::ClaimReward() {
    // The coroutine leaves Ready as it begins, so further taps during the opening end here.
    if (currentState != State::Ready) {
        return;
    }
    // Stays paused until SetNextTimer resumes it at the end of the coroutine, about four seconds
    // later (3.52 + 0.5). A new way out of that path has to resume it too.
    MirelGameManager::CameraController()->PauseDrag();
    // Judged while the HUD still shows: once it hides, nothing tells where its buttons will come back.
    const Vec2 viewLeft = ViewLeft();
    MirelGameManager::MainHud()->ToggleHud(false);
    QoAnalytics::Send("MirelGif_Claimed",
                      {{"Player Level", MirelGameManager::CurrencyController()->Level()},
                       {"TotalClaimed", giftClaimedTotalVar.Value()},
                       {"Compacts_Owned", 0},
                       {"Compact_Where_Claimed", MirelGameManager::Instance()->ZoneInt()}});
    Spawn(ClaimRewardAsync({}, viewLeft));
}

// Skips the drag pause, the hiding of the HUD and the analytics event, and passes no view, so the
// camera is not moved to a cleared one afterwards.
void MirelGiftActivity::ClaimRewardFromTutorial(int coins, int gems, std::string id) {
    if (currentState == State::Ready) {
        Spawn(ClaimRewardAsync(CustomReward{coins, gems, std::move(id)}));
    }
}

// Takes its parameters by value because it outlives the call that spawned it; references would
// dangle after the first wait.
Task<> MirelGiftActivity::ClaimRewardAsync(std::optional<CustomReward> custom, std::optional<Vec2> viewLeft) {
    const auto hud = MirelGameManager::MainHud();
    const auto camera = MirelGameManager::CameraController();
    // Entered before the wait so that WatchTimer leaves the box alone while it opens.
    Enter(State::Opening);
    FocusCamera(false);
    PlaySound(SFX_Tap);
    // What is disabled from here to the wait is restored right after it. An early return in
    // between would leave the player with a blocked screen and a free camera.
    hud->DisableInteraction();
    hud->TurnOnBlockScreen();
    camera->ConfinderCamera()->SetEnabled(false);
    camera->SmoothZoomTo(closeZoom, zoomSeconds);
    co_await engine::Seconds(unwrapSeconds);

    camera->SmoothZoomTo(usualZoom, zoomSeconds);
    if (viewLeft) {
        camera->Focus(*viewLeft, zoomSeconds);
    }
    camera->ConfinderCamera()->SetEnabled(true);
    hud->TurnOffBlockScreen();
    hud->EnableInteraction();
    hud->CurrencyUI()->SetActive(true);
    OpenGiftScreen(custom);
    co_await engine::Seconds(0.5);

    // A custom gift changes neither the counts nor the next time, and leaves the box in StandBy,
    // which no tap or timer check ends.
    if (!custom) {
        // Must come before Waiting is entered: with the old time still stored, the next check
        // would make the box ready again.
        SetNextTimer();
        // Fills in the new countdown before Enter shows it, so the old text does not appear for a
        // moment.
        UpdateTimer();
    }
    Enter(custom ? State::StandBy : State::Waiting);
}

// The box's view is the player's once the gift's screens close. Litter that gathered while they were away was
// laid to be seen in the view they came back to, and a neighbour half in this one would step across the room
// before their eyes: it is nudged, as the view after a talk is, until each shows whole or not at all.
Vec2 MirelGiftActivity::ViewLeft() const {
    const Vec2 target(cameraPosition->Position());
    std::vector<engine::Bounds> judged = StandingRoom::FiguresAbout();
    std::ranges::move(PlayerView::PickupsAbout(), std::back_inserter(judged));
    // Judged at the zoom the camera returns to, as what is cut off at the edge depends on it. If
    // no cleared view is found, the box's own is used.
    return PlayerView::ClearedAt(target, judged, usualZoom).value_or(target);
}

void MirelGiftActivity::OpenGiftScreen(const std::optional<CustomReward>& custom) {
    const auto screen = MirelGameManager::MainHud()
                            ->CallModalPopupWithName("MirelGiftScreen", false)
                            .As<MirelGIftScreenPopup>();
    if (custom) {
        // Removes the listener that pays the usual gift; otherwise one press would run both.
        screen->AcceptButton()->onClick.Clear();
        // The reward is copied into the listener, since the button may be pressed after the
        // coroutine and its parameter are gone.
        screen->AcceptButton()->onClick.Add(screen, [screen, reward = *custom] {
            screen->OpenBFDPopup(reward.coins, reward.gems, reward.id);
        });
    }
}

void MirelGiftActivity::SetNextTimer() {
    const engine::DateTime now = NTimeManager::CurrentTime();
    // Compares calendar days, not hours: a claim at 23:50 and the next at 00:10 fall on different
    // days, so the count starts over. This has to happen before the count is read below.
    if (now.Date() > lastDailyResetVar.Value().Date()) {
        giftClaimedTodayVar.SetValue(0);
        lastDailyResetVar.SetValue(now);
    }
    const std::vector<int>& minutes = MirelGameManager::SessionsManager()->SessionTimerData()->sessionTimers;
    const int claimedToday = giftClaimedTodayVar.Value();
    // Later claims in a day reuse the last entry: with three timers, claims 1, 2 and 3 take
    // entries 0, 1 and 2, and the fifth takes 2 again.
    const int index = engine::Clamp(claimedToday, 0, static_cast<int>(minutes.size()) - 1);
    Log::Info("timer selected {} from {} {}", index, claimedToday, minutes.size());
    // Raised only after the index is chosen, so the first claim of a day uses the first timer.
    giftClaimedTodayVar.Increment();
    giftClaimedTotalVar.Increment();
    nextReloadVar.SetValue(now.AddMinutes(minutes.at(index)));
    MirelGameManager::CameraController()->ResumeDrag();
}

void MirelGiftActivity::FocusCamera(bool force) const {
    // Forcing makes the move practically instant instead of taking a fifth of a second.
    MirelGameManager::CameraController()->Focus(cameraPosition->Position(), force ? 0.000001f : 0.2f);
}

void MirelGiftActivity::CheatForceAvailable() {
    // The stored time has to move as well: with a later one, WatchTimer would take the gift for
    // claimed and go back to Waiting at its next check.
    nextReloadVar.SetValue(NTimeManager::CurrentTime().AddSeconds(-1));
    SetReady();
}

} // namespace trovelle
