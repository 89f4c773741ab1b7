/*
 * Shows a background panel that follows this node, and swaps it with an optional full background.
 * Enabling puts the panel back at the position remembered in Awake, at 100 by 100; disabling
 * shrinks it to nothing and hides it.
 */
#include "game/presentation/banners/HandMaskUI.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {
namespace {

constexpr int holeSize = 100;

} // namespace

DESCRIBE(HandMaskUI, Component) {
    type.Field("blackBackground", &HandMaskUI::blackBackground).Required();
    type.Field("specificRect", &HandMaskUI::specificRect);
    type.Field("fullBackground", &HandMaskUI::fullBackground);
    type.Field("tutorialFinalStep", &HandMaskUI::tutorialFinalStep);
}

void HandMaskUI::Awake() {
    // Without a specificRect the node's first child gives the position, so one of the two must
    // exist.
    orignalPosition = (specificRect ? specificRect : GetNode().Child(0))->Position();
}

void HandMaskUI::OnEnable() {
    if (const auto animator = GetComponent<engine::Animator>()) {
        animator->SetSpeed(1);
    }
    ToggleBackground(true);
    blackBackground->GetNode().SetPosition(orignalPosition);
    SetBackgroundSize(holeSize, holeSize);
}

void HandMaskUI::OnDisable() {
    // The panel may already be gone when this node is disabled.
    if (blackBackground) {
        SetBackgroundSize(0, 0);
        ToggleBackground(false);
    }
}

void HandMaskUI::ToggleBackground(bool flag) {
    EnableBackGround(flag);
    if (fullBackground) {
        fullBackground->SetActive(!flag);
    }
    // In the final step the reference is dropped once enabling has hidden the full background, so
    // disabling does not bring it back.
    if (tutorialFinalStep) {
        fullBackground = nullptr;
    }
}

void HandMaskUI::UpdatePosition(Vec3 position) {
    GetNode().SetPosition(position);
    blackBackground->GetNode().SetPosition(position);
}

void HandMaskUI::EnableBackGround(bool flag) {
    blackBackground->SetActive(flag);
}

void HandMaskUI::SetBackgroundSize(int width, int height) {
    blackBackground->SetSize(Vec2(width, height));
}

Vec2 HandMaskUI::BackgroundSize() const {
    return blackBackground->Size();
}

} // namespace trovelle
