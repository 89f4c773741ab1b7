#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace engine {
class Picture;
class SpriteRenderer;
} // namespace engine

namespace trovelle {

struct DayPhase;
class DecorationsActivityPlacer;

/// Makes a piece answer a tap outside edit mode: a lamp lights, curtains are drawn, the avatar goes to bed.
/// Drags are left to the piece's controller.
class PlaceableDecorationInteractive : public Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent& event) override;
    /// Squashes it and swaps its look. During that, another call starts over.
    virtual void OnDoInteraction();
    bool IsOpened() const { return opened; }

private:
    void Awake() override;
    void Start() override;
    void OnChangePhase(const DayPhase& phase);
    Task<> Interacting();
    void ScaleTo(Vec3 scale) const;
    void ShowLook(bool open) const;
    void SeatAvatar() const;

    Ref<Node> viewController;
    /// A light opens by itself at night.
    bool isLighting = false;
    std::vector<Ref<engine::SpriteRenderer>> visualRef;
    /// The opened look: a picture for each of visualRef.
    std::vector<Ref<engine::Picture>> replaceSprite;
    std::vector<Ref<Node>> activedOpened;
    std::vector<Ref<Node>> disableOpened;
    /// May be empty.
    Ref<DecorationsActivityPlacer> activityPlacer;

    std::vector<Ref<engine::Picture>> originalSprite;
    bool opened = false;
    engine::Routine interaction;

    DESCRIBED(PlaceableDecorationInteractive);
};

} // namespace trovelle
