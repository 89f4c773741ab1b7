#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace engine {
class ScrollView;
class Text;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class DecorationItemDisplay;
class DecorationScreen;
class EditableWallFloor;
class MaterialDecorationItemController;
class MaterialDecorationItemData;
class PlaceableDecorationItemController;

/// A card in the list of a decoration screen. A tap puts its item into the current room, a drag out of the
/// list takes it in hand, and a drag along the list scrolls that. Each kind of card has its own idea of how
/// many are left.
class DecorationCard : public Component, public engine::IPointerClickHandler, public engine::IDragHandler {
public:
    /// For furniture and materials alike. A card that is in no list needs no scroll view.
    void SetAsDecoItem(Ref<DecorationItemData> item, Ref<DecorationScreen> screen,
                       Ref<engine::ScrollView> scroll = {});
    Ref<DecorationItemData> Data() const { return data; }
    int GetId() const;
    /// Refreshes the count, and says whether any is left.
    bool CheckAvailability();
    /// For a screen that has counted for all its cards at once.
    void ShowCount(int left);
    /// The last piece that it put into a room; empty once that is stored.
    Ref<PlaceableDecorationItemController> PlaceableController() const { return placeableController; }
    /// The next drop of its material covers this surface, wherever the finger lifts.
    void SetForceFloor(Ref<EditableWallFloor> surface) { forceFloor = surface; }

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPotentialDrag(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    /// It has placed or applied its item.
    Event<Ref<DecorationItemData>> onSpawnItem;
    /// A tap has placed or applied its item.
    Event<> onQuickDisplay;
    /// A drag has covered a surface with its material.
    Event<> OnEndDragEvent;

protected:
    virtual int Left() const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void OnCountChanged(Ref<DecorationItemData> item);
    bool CanScroll() const;
    void EndScroll(engine::PointerEvent& event);
    void TakeOut(engine::PointerEvent& event);
    void ReportSpawn();

    // Furniture
    bool QuickPlace();
    bool TapPlaceable();
    bool DragPlaceable(engine::PointerEvent& event);

    // Materials
    Ref<MaterialDecorationItemData> Material() const;
    Ref<MaterialDecorationItemController> SwatchTemplate() const;
    bool TapMaterial();
    void TakeSwatch();
    void MoveSwatch();
    void DropSwatch(Vec2 screenPoint);
    void ReleaseSwatch();

    Ref<DecorationItemDisplay> itemDisplay;
    Ref<engine::Text> amountLeft;

    Ref<DecorationItemData> data;
    Ref<DecorationScreen> owner;
    Ref<engine::ScrollView> parentScroll;
    Ref<PlaceableDecorationItemController> placeableController;
    Ref<MaterialDecorationItemController> materialController;
    Ref<EditableWallFloor> previousFloor;
    Ref<EditableWallFloor> forceFloor;

    /// What the present drag has turned out to be. Refused: the room had no space, and the player knows.
    enum class Gesture { None, Undecided, Scrolling, InHand, Refused };
    Gesture gesture = Gesture::None;
    Vec2 initialDragPosition{0};
    double initialDragTime = 0;

    DESCRIBED(DecorationCard);
};

} // namespace trovelle
