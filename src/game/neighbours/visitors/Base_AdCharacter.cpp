#include "game/neighbours/visitors/Base_AdCharacter.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/flowchart/dialog/SayDialog.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/InWorldActivityPivot.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/neighbours/visitors/CharacterAdBaseData.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

using CharacterState = BaseMovableCharacter::CharacterState;

/// In world units.
constexpr float arrivedWithin = 0.25f;
constexpr double secondsAfterVanishing = 1;
/// How often one who waits looks whether the view still shows them whole.
constexpr float lookSeconds = 0.25f;
/// What a visitor who stands at the point covers: the body, and the offer above the head with its advert
/// sign.
constexpr engine::Bounds visitor{{-0.95f, -0.2f}, {0.95f, 2.5f}};

engine::Bounds VisitorAt(Vec2 point) {
    return {point + visitor.min, point + visitor.max};
}

/// Whether the view as it is left shows a visitor who stands there in part: under a button, cut by the
/// screen's edge, or with the feet among the buttons of the HUD's bottom row, where none covers them but the
/// visitor reads as standing in the HUD, as at the door in the view that the task notice's tap leaves on a
/// tablet.
bool ShownBadlyNow(Vec2 feet) {
    return PlayerView::CutNow(VisitorAt(feet)) || PlayerView::FeetInBottomRowNow(feet);
}

/// How long the part of the straight way is along which the view as it is left shows the visitor in part:
/// under a button or cut by the screen's edge.
float ShownInPartAlong(Vec2 from, Vec2 to) {
    constexpr float stepUnits = 0.2f;
    const float length = glm::distance(from, to);
    const int steps = std::max(1, static_cast<int>(length / stepUnits));
    int inPart = 0;
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        inPart += PlayerView::CutNow(VisitorAt(engine::Lerp(from, to, share))) ? 1 : 0;
    }
    return length * static_cast<float>(inPart) / static_cast<float>(steps);
}

/// The nearest place that way, out of doors and clear of the others, where the view as it is left shows
/// nothing of the visitor, with a unit to spare: the pull of the home's room or a view given back a little
/// aside would otherwise bring the edge of the offer in, and a visitor who waits in the player's view opens
/// it. None within a view's breadth.
std::optional<Vec2> OutOfViewToward(Vec2 from, Vec2 direction, const std::vector<Vec2>& others) {
    constexpr float stepUnits = 0.25f;
    constexpr int farthestSteps = 60;
    constexpr float spareUnits = 1;
    for (int step = 1; step <= farthestSteps; ++step) {
        const Vec2 place = from + direction * (stepUnits * static_cast<float>(step));
        const engine::Bounds spared{VisitorAt(place).min - spareUnits, VisitorAt(place).max + spareUnits};
        if (PlayerView::AwayNow(spared) && StandingRoom::IsOutdoors(place) &&
            StandingRoom::IsClear(place, others)) {
            return place;
        }
    }
    return std::nullopt;
}

/// How far the offer may come down over its visitor's hair, in units: its tail still touches the head.
constexpr float lowestOffer = 0.25f;
/// Kept between the offer and the touch area of one who stands behind, in units.
constexpr float offerGap = 0.05f;
/// Ones whose touch area begins this far above the visitor's feet stand behind the visitor's head.
constexpr float behindHead = 1.5f;

/// Where the neighbours about and the avatar are touched, in the world.
std::vector<engine::Bounds> TouchAreas() {
    std::vector<engine::Bounds> areas;
    const auto add = [&](const Node& body) {
        const auto figure = body.GetComponent<engine::Collider>();
        if (figure && body.ActiveInHierarchy()) {
            areas.push_back(figure->WorldBounds());
        }
    };
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                add(neighbor->GetNode());
            }
        }
    }
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        add(avatar->GetNode());
    }
    return areas;
}

/// Where the neighbours about, the avatar and the gift's box stand, for a visitor to keep out of them and of
/// their bubbles. The offer is twice as wide as a neighbour's bubble, and so is the box with its own: each is
/// kept apart as two figures side by side.
std::vector<Vec2> OthersFeet() {
    constexpr Vec2 halfWidth{0.4f, 0};
    std::vector<Vec2> others;
    const auto add = [&](Vec2 feet) {
        others.push_back(feet - halfWidth);
        others.push_back(feet + halfWidth);
    };
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout() && neighbor->GetNode().ActiveInHierarchy()) {
                add(neighbor->StandsAt());
            }
        }
    }
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        add(StandingRoom::FeetOf(*avatar));
    }
    // The box reaches below its row, and the offer stands higher over the visitor's head than a bubble: one
    // standing a row before the box would have the offer on its foot, so the box stands for two rows.
    constexpr Vec2 rowBefore{0, 0.7f};
    for (const auto& gift : engine::FindAllInScene<MirelGiftActivity>()) {
        add(gift->GetNode().Position());
        add(Vec2(gift->GetNode().Position()) - rowBefore);
    }
    return others;
}

/// The neighbours' own places in the zone, taken or not, each as two figures side by side as in OthersFeet: a
/// visitor who stepped aside onto one to wait in a view that showed the door only among the HUD's buttons
/// would keep its neighbour from it, or stand in her once she came back to it.
std::vector<Vec2> OwnPlacesFeet() {
    constexpr Vec2 halfWidth{0.4f, 0};
    std::vector<Vec2> places;
    const auto spots = MirelGameManager::NeighborActivitiesManager();
    if (!spots) {
        return places;
    }
    for (const auto& spot : spots->AllSpots()) {
        if (spot && !spot->ownerID.empty() && spot->GetNode().ActiveInHierarchy() &&
            spot->GetNode().GetComponentInParent<InWorldActivityPivot>()) {
            const Vec2 anchor(spot->Pivot() ? spot->Pivot()->Position() : spot->GetNode().Position());
            places.push_back(anchor - halfWidth);
            places.push_back(anchor + halfWidth);
        }
    }
    return places;
}

/// A neighbour's conversation lasts until its last line is read; any other lasts while its window is up.
bool ConversationRuns() {
    const auto say = engine::SayDialog::ActiveSayDialog();
    return *NeighborInteractionController::isInteraction || (say && say->GetNode().ActiveInHierarchy());
}

/// Whether the view is one that the game leaves to the player, with the HUD, rather than a talk's close-up or
/// another that hides the HUD and is left again.
bool IsViewLeft() {
    const auto hud = MirelGameManager::MainHud();
    return hud && hud->IsShown() && !ConversationRuns();
}

} // namespace

DESCRIBE(Base_AdCharacter, NActivityController) {
    type.Field("adCharacterDatas", &Base_AdCharacter::adCharacterDatas);
    type.Field("movePoints", &Base_AdCharacter::movePoints);
    type.Field("EntrancePosition", &Base_AdCharacter::EntrancePosition).Required();
    type.Field("ExitPosition", &Base_AdCharacter::ExitPosition).Required();
    type.Field("DoMoveCycle", &Base_AdCharacter::DoMoveCycle);
    type.Field("ExploteOnTouch", &Base_AdCharacter::ExploteOnTouch);
    type.Field("OnlyAppear", &Base_AdCharacter::OnlyAppear);
    type.Field("timeWait", &Base_AdCharacter::timeWait);
    type.Field("character", &Base_AdCharacter::character).Required();
    type.Field("requestIcon", &Base_AdCharacter::requestIcon).Required();
    type.Field("text", &Base_AdCharacter::text).Required();
    type.Field("requestAnim", &Base_AdCharacter::requestAnim).Required();
    type.Field("particleApper", &Base_AdCharacter::particleApper);
    type.Field("particleTouch", &Base_AdCharacter::particleTouch);
    type.Field("sfx_Apper", &Base_AdCharacter::sfx_Apper).Names(engine::AssetKind::Sound);
    type.Field("sfx_Touch", &Base_AdCharacter::sfx_Touch).Names(engine::AssetKind::Sound);
    type.Method("OpenAd", &Base_AdCharacter::OpenAd);
}

void Base_AdCharacter::Validate(engine::Problems& problems) const {
    if (movePoints.empty() && !OnlyAppear) {
        problems.Add("A visitor who walks in needs a point to walk to");
    }
}

void Base_AdCharacter::Awake() {
    NActivityController::Awake();
    // Its plate as it stands open, over the visitor's feet: the offer opens from nothing and bobs.
    const Node& request = requestAnim->GetNode();
    offerHome = request.LocalPosition();
    if (const Ref<Node> offer = request.Find("Offer")) {
        const engine::Rect& plate = engine::Rect::Of(*offer);
        const Vec2 scale(request.LocalScale());
        offerPlate = {Vec2(offerHome) + (plate.At() + plate.LocalBounds().min) * scale,
                      Vec2(offerHome) + (plate.At() + plate.LocalBounds().max) * scale};
    }
    character->SetActive(false);
    engine::Random::Shuffle(adCharacterDatas);
}

void Base_AdCharacter::Start() {
    DecorationManager::Instance()->SwitchEditMode.Add(this, &Base_AdCharacter::switchEditMode);
}

// Being switched off ends its routines, so the visit starts over when it is back.
void Base_AdCharacter::OnDisable() {
    stage = Stage::Waiting;
    if (character) {
        character->SetActive(false);
    }
}

void Base_AdCharacter::switchEditMode(bool /*editing*/) {
    if (stage == Stage::Visiting) {
        ShowBubble(BubbleWanted());
    }
}

bool Base_AdCharacter::BubbleWanted() const {
    // Where the view the game takes shows the visitor only in part, as on the way out of a place that it cuts
    // or in from down the lane, the offer would show at the edge with nobody under it: it closes as the view
    // sets off, stays closed out of sight, and opens once the visitor shows whole. A view the player chose is
    // theirs to bring a visitor who waits into. The offer opens only once the visitor stands: one who walks
    // past the neighbours, as out of a view the game took to the next stop, would carry it over a face below
    // that neighbour's "!" for a second or two, and the "!" would read as the visitor's.
    const auto camera = MirelGameManager::CameraController();
    const bool seen = !camera || camera->IsPlayersView() ||
                      PlayerView::ShowsNow(VisitorAt(character->GetNode().Position()));
    return !DecorationManager::Instance()->IsEditingModeOn() && !ConversationRuns() && seen &&
           !character->IsMoving();
}

void Base_AdCharacter::ShowBubble(bool show) {
    if (std::exchange(bubbleShown, show) != show) {
        requestAnim->Play(show ? Animations::OPEN : Animations::CLOSE);
    }
}

void Base_AdCharacter::Update() {
    if (stage == Stage::Visiting) {
        ShowBubble(BubbleWanted());
    }
    if (stage != Stage::Waiting) {
        return;
    }
    currentAdData = engine::FirstOrEmpty(adCharacterDatas, [](auto visit) { return visit->IsAvailable(); });
    if (currentAdData && MirelTutorialController::AllBlocksFinished()) {
        CallVisitor();
    }
}

void Base_AdCharacter::CallVisitor() {
    stage = Stage::Arriving;
    currentPoint = 0;
    character->StandAt(EntrancePosition->Position());
    character->SetActive(true);
    character->SetVisualData(currentAdData->GetRandomVisualData());
    if (OnlyAppear) {
        stop = EntrancePosition->Position();
        MirelGameManager::ParticlesManager()->PlayParticleInPos(particleApper, EntrancePosition->Position());
        StartVisit();
    } else {
        const Vec3 first = StopAt(0);
        stop = first;
        character->MoveTo(first, {this, &Base_AdCharacter::StartVisit}, true);
    }
}

void Base_AdCharacter::StartVisit() {
    stage = Stage::Visiting;
    text->SetText(currentAdData->GetText());
    text->SetMaterial(currentAdData->TextMat());
    requestIcon->SetPicture(currentAdData->Icon());
    // The animator may have been reset while the spot was away.
    bubbleShown = false;
    ShowBubble(BubbleWanted());
    LowerOffer();
    character->ChangeState(CharacterState::Exited);
    routine = StartRoutine(MovingCycle());
}

Task<> Base_AdCharacter::MovingCycle() {
    co_await Lingering();
    const int lastPoint = DoMoveCycle ? static_cast<int>(movePoints.size()) - 1 : 0;
    do {
        for (int index = 1; index <= lastPoint; ++index) {
            co_await PauseAtPoint(index);
        }
        for (int index = lastPoint - 1; index >= 0; --index) {
            co_await PauseAtPoint(index);
        }
        co_await engine::NextFrame();
    } while (currentAdData->IsAvailable());
    co_await LeavingUnrewarded();
}

// One who waits in a place that stands in for the path, because the view shows the path only in part, stays
// there rather than cross the view to stand in for the next point. Nobody sets off during a close-up: the
// stop is chosen for the view that the player gets back.
Task<> Base_AdCharacter::PauseAtPoint(int index) {
    co_await engine::Until(IsViewLeft);
    const Vec2 here = character->GetNode().Position();
    const bool standsIn = glm::distance(here, Vec2(PointAt(currentPoint))) > arrivedWithin;
    if (standsIn && !ShownBadlyNow(here) && Vec2(StopAt(index)) != Vec2(PointAt(index))) {
        currentPoint = index;
        co_await Lingering();
        co_return;
    }
    co_await WalkToPoint(index);
    character->ChangeState(CharacterState::Exited);
    co_await Lingering();
}

// A view that the game moves while the visitor waits may leave only the offer, or half the visitor under a
// button: they step into it, as a neighbour would. Not for a talk's close-up or another that hides the HUD,
// which the view leaves again. The view that comes back after one, or that the visitor finds on arriving, is
// judged even where the player chose it, since the stop was chosen for another; while it stays, it is
// theirs to pan, and nobody follows a pan about.
Task<> Base_AdCharacter::Lingering() {
    bool wasLeft = false;
    for (float waited = 0; waited < timeWait; waited += lookSeconds) {
        const bool left = IsViewLeft();
        const bool comesBack = left && !std::exchange(wasLeft, left);
        const auto camera = MirelGameManager::CameraController();
        const bool gameChosen = camera && !camera->IsPlayersView();
        if (left && (gameChosen || comesBack) && ShownBadlyNow(character->GetNode().Position())) {
            const Vec3 inView = WaitingPlace(StopAt(currentPoint));
            if (glm::distance(Vec2(character->GetNode().Position()), Vec2(inView)) > arrivedWithin) {
                co_await WalkTo(inView);
                character->ChangeState(CharacterState::Exited);
            }
        }
        LowerOffer();
        co_await engine::Seconds(lookSeconds);
    }
}

// One who stands a figure's height behind the visitor, as a neighbour on the lawn before the door does, would
// have the offer on her shoes, where a tap on it might be a tap on her; the offer comes down over the
// visitor's hair instead, so far as its tail still touches the head. Where even that would not clear her, it
// stands where it was made.
void Base_AdCharacter::LowerOffer() {
    const Vec2 feet(character->GetNode().Position());
    const float top = feet.y + offerPlate.max.y;
    float drop = 0;
    for (const engine::Bounds& area : TouchAreas()) {
        const bool over = area.min.x < feet.x + offerPlate.max.x && area.max.x > feet.x + offerPlate.min.x;
        if (over && area.min.y > feet.y + behindHead) {
            drop = std::max(drop, top + offerGap - area.min.y);
        }
    }
    const float lowered = drop <= lowestOffer ? drop : 0;
    requestAnim->GetNode().SetLocalPosition(offerHome - Vec3(0, lowered, 0));
}

Task<> Base_AdCharacter::WalkToPoint(int index) {
    currentPoint = index;
    co_await WalkTo(StopAt(index));
}

Task<> Base_AdCharacter::WalkTo(Vec3 next) {
    stop = next;
    requestAnim->GetNode().SetLocalPosition(offerHome);
    character->ChangeState(CharacterState::Walk);
    character->MoveTo(next, {}, false);
    while (glm::distance(Vec2(character->GetNode().Position()), Vec2(next)) > arrivedWithin) {
        co_await engine::NextFrame();
    }
}

Vec3 Base_AdCharacter::PointAt(int index) const {
    return {Vec2(GetNode().Position()) + movePoints.at(index), 0};
}

// Nor where someone stands already, whose bubble the offer would cover, nor on a room's floor, where one who
// calls at the door would seem to have come in. Where no place near the stop shows the visitor whole, they
// wait further back on the way they came, out of the view until the player looks there, rather than leave the
// offer at the edge with nobody under it or over someone else.
Vec3 Base_AdCharacter::StopAt(int index) const {
    const Vec2 point = PointAt(index);
    const std::vector<Vec2> others = OthersFeet();
    if (!ShownBadlyNow(point) && StandingRoom::IsClear(point, others)) {
        return {point, 0};
    }
    std::vector<Vec2> keptFrom = others;
    std::ranges::copy(OwnPlacesFeet(), std::back_inserter(keptFrom));
    if (const Vec2 seen = StandingRoom::NearestOutdoorsInViewNow(point, keptFrom, visitor); seen != point) {
        return {seen, 0};
    }
    return {BackDownTheLane(point, others), 0};
}

// One who goes out of the view to wait walks where the player sees them go: along the bottom row of buttons,
// on the way back down the lane, a head would show between them for seconds as the view rests. Where a nearer
// edge of the view takes them out from under the buttons sooner, they leave by it.
Vec3 Base_AdCharacter::WaitingPlace(Vec3 stop) const {
    const Vec2 here(character->GetNode().Position());
    if (!PlayerView::AwayNow(VisitorAt(Vec2(stop)))) {
        return stop;
    }
    const std::vector<Vec2> others = OthersFeet();
    Vec2 best(stop);
    float shortest = ShownInPartAlong(here, best);
    for (const Vec2 direction : {Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
        const std::optional<Vec2> place = OutOfViewToward(here, direction, others);
        if (const float inPart = place ? ShownInPartAlong(here, *place) : shortest; inPart < shortest) {
            best = *place;
            shortest = inPart;
        }
    }
    return {best, stop.z};
}

// The lane is the way from the entrance to the first point, which the visitor walks anyway; a place on it
// that the view shows in part would leave the offer at the edge.
Vec2 Base_AdCharacter::BackDownTheLane(Vec2 point, const std::vector<Vec2>& others) const {
    constexpr float stepUnits = 0.4f;
    const Vec2 entrance(EntrancePosition->Position());
    const Vec2 lane = entrance - Vec2(PointAt(0));
    const int steps = static_cast<int>(glm::length(lane) / stepUnits);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 place = point + (steps > 0 ? lane * (static_cast<float>(step) / steps) : Vec2(0));
        if (StandingRoom::IsClear(place, others) && StandingRoom::IsOutdoors(place) &&
            !ShownBadlyNow(place)) {
            return place;
        }
    }
    return point;
}

std::optional<engine::Bounds> Base_AdCharacter::Waits() const {
    if (stage != Stage::Arriving && stage != Stage::Visiting) {
        return std::nullopt;
    }
    return VisitorAt(stop);
}

void Base_AdCharacter::OpenAd() {
    if (stage == Stage::Visiting) {
        currentAdData->WatchAdReward({this, &Base_AdCharacter::OnAdFinished});
    }
}

void Base_AdCharacter::OnAdFinished(bool watched) {
    // The visit may have ended while the advert ran.
    if (watched && stage == Stage::Visiting && !currentAdData->IsAvailable()) {
        routine.Stop();
        routine = StartRoutine(LeavingRewarded());
    }
}

void Base_AdCharacter::BeginLeaving() {
    stage = Stage::Leaving;
    character->StopMove();
    ShowBubble(false);
}

Task<> Base_AdCharacter::LeavingUnrewarded() {
    BeginLeaving();
    if (!OnlyAppear) {
        WalkOut();
        co_return;
    }
    PlayEffect(particleApper, sfx_Apper);
    character->SetActive(false);
    co_await engine::Seconds(secondsAfterVanishing);
    stage = Stage::Waiting;
}

Task<> Base_AdCharacter::LeavingRewarded() {
    BeginLeaving();
    PlayEffect(particleTouch, sfx_Touch);
    if (OnlyAppear) {
        PlayEffect(particleApper, sfx_Apper);
    }
    if (ExploteOnTouch) {
        character->SetActive(false);
        stage = Stage::Waiting;
        co_return;
    }
    while (currentPoint > 0) {
        co_await WalkToPoint(currentPoint - 1);
    }
    co_await engine::NextFrame();
    WalkOut();
}

void Base_AdCharacter::WalkOut() {
    character->ChangeState(CharacterState::Walk);
    character->MoveExit(ExitPosition->Position(), {this, [this] { stage = Stage::Waiting; }});
}

void Base_AdCharacter::PlayEffect(const std::string& tag, const std::string& sound) const {
    MirelGameManager::ParticlesManager()->PlayParticleInPos(tag, character->GetNode().Position());
    PlaySound(sound);
}

} // namespace trovelle
