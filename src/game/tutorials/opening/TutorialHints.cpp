#include "engine/flowchart/Flowchart.hpp"
#include "engine/flowchart/dialog/SayDialog.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "game/presentation/banners/HandMaskUI.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/navigation/NavigationItem.hpp"
#include "game/presentation/widgets/CanvasOrder.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"
#include "game/tutorials/opening/TapRelay.hpp"

namespace trovelle {
namespace {

constexpr size_t secondaryHand = 2;
/// Around a button that is given no window of its own, in canvas units.
constexpr Vec2 windowPadding{44};
/// Between the window and the edge of the screen, so that its rounded rim shows whole.
constexpr Vec2 windowRim{10};
/// Where on a button each hand's fingertip rests, in sizes of the button from its middle.
constexpr Vec2 fingertips[] = {{0, -0.3f}, {0, 0.3f}};
/// The same for a hand that comes from the side, and how many degrees each hand turns for that.
constexpr Vec2 sideFingertip{0.44f, 0};
/// Further in, for a button at the edge of its screen, where the hand would reach beyond it.
constexpr Vec2 nearSideFingertip{0.3f, 0};
/// A hand cut by the edge of the screen is worse than one that hides as much of a button.
constexpr float offScreenWeight = 4;
/// While the hand points, the dimmed layer keeps every other button from the player, so a button hidden
/// counts for less than words hidden, which may tell what has just changed, such as a count.
constexpr float blockedButtonWeight = 0.5f;
constexpr float sideTurns[] = {70, -80};
constexpr float halfTurn = 180;
/// Beyond this share of the screen's width, the hand comes from the left.
constexpr float rightEdge = 0.85f;
constexpr int frontOrder = 10;
/// Where the hand points while a line is up and no window says it, as a share of the screen.
constexpr Vec2 dialogueTapPoint{0.5f, 0.3f};
constexpr double hesitationSeconds = 1;

void Tint(const Node& layer, Color color) {
    for (const auto image : layer.GetComponentsInChildren<engine::Image>()) {
        if (!image->GetComponent<TapRelay>()) {
            image->SetColor(color);
        }
    }
}

bool IsAtEdge(Vec2 screenPoint) {
    return engine::Camera::Main()->ScreenToViewport(screenPoint).x > rightEdge;
}

/// The middle of the top edge of the plate that the line is written on: the hand comes down onto it from
/// above, where it hides none of the words, and the plate has the same shape on every screen.
Vec2 DialogueTapPoint() {
    const auto dialog = engine::SayDialog::ActiveSayDialog();
    const auto writer = dialog ? dialog->GetWriter() : nullptr;
    const auto story = writer ? writer->TextPlayer() : nullptr;
    const auto plate = story ? story->GetNode().Parent() : nullptr;
    if (!plate) {
        return engine::Camera::Main()->ViewportToScreen(dialogueTapPoint);
    }
    const engine::Bounds area = engine::Rect::Of(*plate).ScreenBounds();
    return {area.Center().x, area.max.y};
}

/// Where a hand's picture lies on the screen.
engine::Bounds HandArea(const HandMaskUI& hand) {
    const auto finger = hand.GetComponentInChildren<engine::Image>();
    return engine::Rect::Of(finger ? finger->GetNode() : hand.GetNode()).ScreenBounds();
}

using Obstacle = MirelTutorialController::HandObstacle;

/// How much of the other buttons and words, and of what lies beyond the screen, the area hides, in pixels
/// weighed by what they are.
float HiddenBy(const engine::Bounds& area, const std::vector<Obstacle>& obstacles) {
    const auto covered = [&](const engine::Bounds& other) {
        const Vec2 overlap = glm::max(glm::min(area.max, other.max) - glm::max(area.min, other.min), Vec2(0));
        return overlap.x * overlap.y;
    };
    const engine::Bounds screen{Vec2(0), Vec2(engine::Screen::Size())};
    float hidden = offScreenWeight * (area.Size().x * area.Size().y - covered(screen));
    for (const Obstacle& other : obstacles) {
        hidden += other.weight * covered(other.area);
    }
    return hidden;
}

/// The other buttons of the screen and all of its words: what the hand should leave in sight. A label with
/// nothing to say hides nothing.
std::vector<Obstacle> Obstacles(const Node& screen, const Node& button) {
    std::vector<Obstacle> areas;
    for (const auto other : screen.GetComponentsInChildren<engine::Selectable>()) {
        Node& node = other->GetNode();
        if (!node.IsWithin(button) && !button.IsWithin(node)) {
            areas.push_back({engine::Rect::Of(node).ScreenBounds(), blockedButtonWeight});
        }
    }
    for (const auto words : screen.GetComponentsInChildren<engine::Text>()) {
        if (!words->GetText().empty()) {
            areas.push_back({engine::Rect::Of(words->GetNode()).ScreenBounds()});
        }
    }
    return areas;
}

Color Shade(bool transparent) {
    return {0, 0, 0, transparent ? 0 : 0.3f};
}

} // namespace

void MirelTutorialController::ShowCanvas(bool shown) {
    if (!shown) {
        TurnOffHand();
    }
    tutorialCanvas->SetActive(shown);
    tutorialCanvas->GetComponent<engine::Canvas>()->Fit();
}

void MirelTutorialController::PointAt(HandsType type, Ref<Node> button, std::optional<Vec2> window) {
    ShowCanvas(true);
    // A screen lies above the dim layer, so a window would only show through it.
    const bool isOnScreen = bool(button->GetComponentInParent<NavigationItem>());
    SetHand(type, Vec2(0), !isOnScreen);
    fullbackground->SetActive(isOnScreen);
    following = Spawn(FollowButton(type, button, window));
}

void MirelTutorialController::PointAt(HandsType type, Ref<Node> target, Vec2 offset, Vec2 window) {
    ShowCanvas(true);
    SetHand(type, Vec2(0), true);
    ResizeBackground(static_cast<int>(window.x), static_cast<int>(window.y));
    windowTaps->SetTarget(target->GetComponent<engine::IPointerClickHandler>());
    following = Spawn(FollowInWorld(type, target, offset));
}

Task<> MirelTutorialController::FollowButton(HandsType type, Ref<Node> button, std::optional<Vec2> window) {
    const auto index = static_cast<size_t>(type);
    // On a screen the hand may also come from either side, whichever hides least of its buttons and words.
    const auto screen = button->GetComponentInParent<NavigationItem>();
    while (button) {
        const engine::Bounds area = engine::Rect::Of(*button).ScreenBounds();
        const Vec2 middle = (area.min + area.max) / 2.0f;
        const Vec2 size = area.max - area.min;
        std::vector<HandPose> poses;
        if (screen) {
            for (const Vec2 side : {sideFingertip, nearSideFingertip}) {
                if (!IsAtEdge(middle + size * side)) {
                    poses.push_back({middle + size * side, sideTurns[index], 1});
                }
                poses.push_back({middle - size * side, -sideTurns[index], -1});
            }
        }
        const Vec2 tip = middle + size * fingertips[index];
        poses.push_back({tip, 0, IsAtEdge(tip) ? -1.0f : 1.0f});
        if (screen) {
            // Turned round, from the other end of the button.
            const Vec2 other = middle - size * fingertips[index];
            poses.push_back({other, halfTurn, IsAtEdge(other) ? 1.0f : -1.0f});
        }
        PoseHand(*hands[index], poses,
                 screen ? Obstacles(screen->GetNode(), *button) : std::vector<Obstacle>{});
        ShowWindowAround(area, window);
        co_await engine::EndOfFrame();
    }
}

void MirelTutorialController::PoseHand(HandMaskUI& hand, const std::vector<HandPose>& poses,
                                       const std::vector<Obstacle>& obstacles) {
    const auto apply = [&](const HandPose& pose) {
        MoveHand(hand, pose.tip);
        hand.GetNode().SetLocalRotation({0, 0, pose.turn});
        hand.GetNode().SetLocalScale({pose.side, 1, 1});
    };
    // The first pose that hides least of the other buttons and words, and stays on the screen.
    const HandPose* best = nullptr;
    float leastHidden = 0;
    for (const HandPose& pose : poses) {
        apply(pose);
        const float hidden = HiddenBy(HandArea(hand), obstacles);
        if (!best || hidden < leastHidden) {
            best = &pose;
            leastHidden = hidden;
        }
    }
    apply(*best);
}

void MirelTutorialController::ShowWindowAround(const engine::Bounds& area, std::optional<Vec2> window) {
    const engine::Rect& rect = engine::Rect::Of(*background);
    const Vec2 scale = rect.Size().x > 0 && rect.Size().y > 0
                           ? rect.ScreenBounds().Size() / rect.Size()
                           : Vec2(engine::Canvas::RootOf(*background)->ScaleFactor());
    const Vec2 half = window ? *window * scale / 2.0f : area.Size() / 2.0f + windowPadding * scale / 2.0f;
    // Cut back at the edges of the screen, so that all of its rim shows.
    const Vec2 rim = windowRim * scale;
    Vec2 low = glm::max(area.Center() - half, rim);
    Vec2 high = glm::min(area.Center() + half, Vec2(engine::Screen::Size()) - rim);
    if (!window) {
        // A margin never makes it narrower than the button itself.
        low = glm::min(low, area.min);
        high = glm::max(high, area.max);
    }
    background->SetPosition((low + high) / 2.0f);
    const Vec2 units = (high - low) / scale;
    ResizeBackground(static_cast<int>(std::round(units.x)), static_cast<int>(std::round(units.y)));
}

Task<> MirelTutorialController::FollowInWorld(HandsType type, Ref<Node> target, Vec2 offset) {
    while (target) {
        MoveHand(*hands[static_cast<size_t>(type)],
                 engine::Camera::Main()->WorldToScreen(Vec2(target->Position()) + offset));
        co_await engine::EndOfFrame();
    }
}

Ref<Node> MirelTutorialController::SetHand(HandsType type, Vec2 position, bool withBackground) {
    TurnOffHand();
    const auto hand = ShowHand(hands.at(static_cast<size_t>(type)), position, withBackground);
    SetParticle(engine::Camera::Main()->ScreenToWorld(position));
    return hand;
}

Ref<Node> MirelTutorialController::SetHandSecundary(Vec2 position, bool withBackground) {
    return ShowHand(hands.at(secondaryHand), position, withBackground);
}

Ref<Node> MirelTutorialController::ShowHand(Ref<HandMaskUI> hand, Vec2 position, bool withBackground) {
    hand->SetActive(true);
    hand->GetNode().SetLocalRotation(Vec3(0));
    MoveHand(*hand, position);
    hand->EnableBackGround(withBackground);
    return hand->GetNode();
}

void MirelTutorialController::MoveHand(HandMaskUI& hand, Vec2 position) {
    hand.UpdatePosition(Vec3(position, 0));
    hand.GetNode().SetLocalScale({IsAtEdge(position) ? -1 : 1, 1, 1});
    particleTapVFX->SetPosition(position);
}

void MirelTutorialController::TurnOffHand() {
    following.Stop();
    windowTaps->SetTarget(nullptr);
    for (const auto hand : hands) {
        hand->SetActive(false);
    }
    particleTapVFX->SetActive(false);
    background->SetActive(false);
    fullbackground->SetActive(true);
}

void MirelTutorialController::SetParticle(Vec2 worldPosition) {
    particleTapVFX->SetActive(true);
    particleTapVFX->SetPosition(CanvasPointOf(*particleTapVFX, worldPosition));
}

void MirelTutorialController::ResizeBackground(int width, int height) {
    hands.front()->SetBackgroundSize(width, height);
}

void MirelTutorialController::TurnOffAllBG() {
    background->SetActive(false);
}

void MirelTutorialController::SetBackgroundColor(bool transparent) {
    Tint(*background, Shade(transparent));
}

void MirelTutorialController::SetFullBackgroundColor(bool transparent) {
    Tint(*fullbackground, Shade(transparent));
}

void MirelTutorialController::TurnOnSemiTransparentBG() {
    Tint(*background, overlayColor);
}

void MirelTutorialController::TurnOnBackground() {
    Log::Info(":::::::::::::::::::turnon");
    tmpBackground->SetActive(true);
}

void MirelTutorialController::TurnOffBackground() {
    Log::Info(":::::::::::::::::::turnopff");
    tmpBackground->SetActive(false);
}

void MirelTutorialController::SetButtonFront(Ref<Node> button) {
    LiftOverUI(*button, frontOrder);
}

void MirelTutorialController::SetButtonBack(Ref<Node> button) {
    ReturnToNormalOrder(*button);
}

void MirelTutorialController::StartTapHandDialogs(Ref<engine::Flowchart> flowchart) {
    if (tapHint.IsRunning()) {
        Log::Info("Force stop");
        tapHint.Stop();
        TurnOffHand();
    }
    tapHint = Spawn(HintTaps(flowchart));
}

Task<> MirelTutorialController::HintTaps(Ref<engine::Flowchart> flowchart) {
    const auto goesOn = [flowchart] { return engine::Input::Pressed() || !flowchart->HasExecutingBlocks(); };
    do {
        co_await engine::Seconds(0.5);
        const double deadline = engine::Time::Now() + hesitationSeconds;
        co_await engine::Until([=] { return goesOn() || engine::Time::Now() >= deadline; });
        if (!goesOn()) {
            Log::Info("Time delay");
            ShowCanvas(true);
            SetHand(HandsType::Down, DialogueTapPoint(), false);
            co_await engine::Until(goesOn);
            TurnOffHand();
        }
    } while (flowchart->HasExecutingBlocks());
}

} // namespace trovelle
