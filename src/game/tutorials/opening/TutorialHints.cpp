#include "engine/flowchart/Flowchart.hpp"
#include "engine/flowchart/dialog/SayDialog.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "game/presentation/banners/HandMaskUI.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/screens/NavigationItem.hpp"
#include "game/presentation/widgets/CanvasOrder.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"
#include "game/tutorials/opening/TapRelay.hpp"

namespace trovelle {
namespace {

constexpr size_t secondaryHand = 2;
/// Around a button, in canvas units.
constexpr Vec2 windowPadding{44};
/// Where on a button each hand's fingertip rests, in sizes of the button from its middle.
constexpr Vec2 fingertips[] = {{0, -0.3f}, {0, 0.3f}};
/// The same for a hand that comes from the side, and how many degrees each hand turns for that.
constexpr Vec2 sideFingertip{0.44f, 0};
constexpr float sideTurns[] = {70, -80};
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

void MirelTutorialController::PointAt(HandsType type, Ref<Node> button) {
    ShowCanvas(true);
    // A screen lies above the dim layer, so a window would only show through it.
    const bool isOnScreen = bool(button->GetComponentInParent<NavigationItem>());
    SetHand(type, Vec2(0), !isOnScreen);
    fullbackground->SetActive(isOnScreen);
    const Vec2i window = engine::Rect::Of(*button).Size() + windowPadding;
    ResizeBackground(window.x, window.y);
    following = Spawn(FollowButton(type, button));
}

void MirelTutorialController::PointAt(HandsType type, Ref<Node> target, Vec2 offset, Vec2 window) {
    ShowCanvas(true);
    SetHand(type, Vec2(0), true);
    ResizeBackground(static_cast<int>(window.x), static_cast<int>(window.y));
    windowTaps->SetTarget(target->GetComponent<engine::IPointerClickHandler>());
    following = Spawn(FollowInWorld(type, target, offset));
}

Task<> MirelTutorialController::FollowButton(HandsType type, Ref<Node> button) {
    const auto index = static_cast<size_t>(type);
    // From above or below, the hand would hide the button's words or those of its screen.
    const bool hasWords =
        button->GetComponentInParent<NavigationItem>() && button->GetComponentInChildren<engine::Text>();
    while (button) {
        const engine::Bounds area = engine::Rect::Of(*button).ScreenBounds();
        const Vec2 middle = (area.min + area.max) / 2.0f;
        const Vec2 size = area.max - area.min;
        const bool fromSide = hasWords && !IsAtEdge(middle + size * sideFingertip);
        MoveHand(*hands[index], middle + size * (fromSide ? sideFingertip : fingertips[index]));
        hands[index]->GetNode().SetLocalRotation({0, 0, fromSide ? sideTurns[index] : 0});
        background->SetPosition(middle);
        co_await engine::EndOfFrame();
    }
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
