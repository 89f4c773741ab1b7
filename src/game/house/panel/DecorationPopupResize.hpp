#pragma once

#include "engine/animation/Tween.hpp"
#include "game/Common.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Picture;
class Rect;
} // namespace engine

namespace trovelle {

/// Moves the decoration panel: between its full and its small form, and off the screen, either at the
/// player's wish or for as long as something is dragged.
class DecorationPopupResize : public Component {
public:
    bool IsMini() const { return isMini; }
    /// Does nothing during the tutorial, or while the panel moves.
    void ToggleCategoryBarSize();
    /// Slides the panel away, or back.
    void HidePrefabPopup();
    void SetAlphaInContainer(float alpha);

private:
    void Awake() override;
    void OnEndDrag(Ref<Node> item);
    void SetDragging(bool dragging);
    void Slide();
    /// Tells the framing whether the panel rests at the foot of the screen.
    void ReportPlace() const;
    /// How far down the panel has to go to be out of sight.
    float HiddenDepth() const;
    Task<> Resize();

    /// What slides. It fills the screen, and holds the panel.
    Ref<engine::Rect> slider;
    Ref<engine::Rect> panel;
    Ref<engine::CanvasGroup> canvasGroup;
    /// By which the small form is carried about.
    Ref<Node> handle;
    Ref<Node> hideArrow;
    Ref<engine::Image> buttonPlusImg;
    Ref<engine::Picture> plusSprite;
    Ref<engine::Picture> minusSprite;
    float miniWidth = 830;
    float transitionDuration = 0.3f;
    float slideDuration = 0.3f;
    float hideOffscreenPadding = 20;

    float defaultWidth = 0;
    Vec2 defaultPosition{0};
    bool isMini = false;
    bool isHiddenByPlayer = false;
    bool isDragging = false;
    engine::Routine resize;
    engine::Tween slide;

    DESCRIBED(DecorationPopupResize);
};

} // namespace trovelle
