#pragma once

#include "game/Common.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
} // namespace engine

namespace trovelle {

class PlaceableDecorationItemController;

/// The buttons that float over a selected item, and the ring that fills during a long press.
class FurnitureCanvas : public Component {
public:
    /// In a drag the buttons, which would hide its target, give way to a sign that says whether it fits.
    void ShowDragging(bool dragging);
    /// They never show before the tutorial has ended.
    void ShowControls(bool status);
    void ShowHoldIcon(bool status, float progress = 0);
    void ToggleCanPlace(bool flag);

    void PressAcceptButton();
    void PressStoreButton();
    void PressRotateButton();
    void PressCancelButton();

private:
    void LateUpdate() override { Fit(); }
    void Show(Ref<Node> part, bool status);
    void Fit();
    Ref<PlaceableDecorationItemController> Controller() const;

    Ref<engine::Canvas> canvas;
    Ref<Node> controls;
    Ref<Node> holdIcon;
    Ref<engine::Image> holdFillImage;
    Ref<Node> verdict;
    Ref<engine::CanvasGroup> fillLocked;
    Ref<engine::CanvasGroup> fillNormal;
    Ref<Node> rotateBtn;
    /// The middle of the item's top edge, from its pivot.
    Vec2 top{0};

    DESCRIBED(FurnitureCanvas);
};

} // namespace trovelle
