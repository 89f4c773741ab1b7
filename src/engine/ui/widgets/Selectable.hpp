#pragma once

#include <optional>

#include "engine/animation/Tween.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Graphic;
class Picture;

/// A control that can be switched off, and shows that and a finger's press.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Also asks whether it is enabled, and the canvas groups above it.
    bool IsInteractable() const;
    /// What it tints; by default the graphic on its own node.
    Ref<Graphic> Target() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();
    bool ShowDisabledPicture();
    void ScaleTo(float factor);
    void ApplyScale(float factor);

    bool interactable = true;
    Ref<Graphic> target;
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.6f};
    /// Shown in place of the disabled tint, when the target is an image.
    Ref<Picture> disabledPicture;
    float pressScale = 1;
    /// Described only so that a clone of a disabled control can come back.
    Ref<Picture> enabledPicture;

    bool held = false;
    bool fingerInside = true;
    Tween scaling;
    float scaleFactor = 1;
    Vec3 restScale{1};
    std::optional<Vec3> writtenScale;

    DESCRIBED(Selectable);
};

} // namespace engine
