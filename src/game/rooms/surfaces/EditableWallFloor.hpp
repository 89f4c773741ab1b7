#pragma once

#include "game/Common.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"

namespace engine {
class PolygonCollider;
class PolygonRenderer;
} // namespace engine

namespace trovelle {

class EditableRoom;
class MaterialDecorationItemData;

/// A wall, floor or shelf that the player covers with materials. What stands on it hangs below it.
class EditableWallFloor : public Component {
public:
    /// Whoever takes a material in hand raises this with true, and with false on letting go. The surfaces of
    /// its kind light up meanwhile.
    static inline Global<Event<bool, FloorWallType>> OnMaterialDraging;

    /// The surface of that kind under a point that the player may cover now; may be empty.
    static Ref<EditableWallFloor> At(Vec2 point, FloorWallType type);

    EditableWallFloor() = default;

    const std::string& ID() const { return id; }
    FloorWallType EditableType() const { return editableType; }
    Ref<EditableRoom> Room() const;
    Ref<Node> Pleaceables() const { return placeables; }
    Ref<engine::PolygonCollider> Collision() const;
    Ref<MaterialDecorationItemData> CurrentWallpaper() const;
    int CurrenWallpaperID() const { return currentID != 0 ? currentID : defaultID; }
    /// The material that the room comes with.
    int DefaultID() const { return defaultID; }

    /// Covers it and saves that. With feedback the material spreads from the hit point.
    void SetWallpaper(Ref<MaterialDecorationItemData> material, bool feedback = false,
                      Vec2 hitPoint = Vec2(0), bool ignorePrev = false);
    void SetupDefault();
    /// Shows the default material again, and saves nothing.
    void ShowDefault();
    void SaveCurrentWallpaper();

    void ToggleHighlights(bool status, FloorWallType type);
    /// Brightens the highlight while a material hovers over it.
    void SetSelected(bool selected);

    void Validate(engine::Problems& problems) const override;

protected:
    explicit EditableWallFloor(FloorWallType type) : editableType(type) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsEditable() const;
    void Show();
    void FadeHighlight(float alpha);
    Task<> Change(Vec2 hitPoint);
    /// Brings in the overlay, which wears the new material.
    virtual Task<> PlaceFeedback(Ref<engine::PolygonRenderer> overlay, Vec2 hitPoint);

    std::string id;
    FloorWallType editableType = FloorWallType::Floor;
    int defaultID = 0;
    bool ignoreChangeMat = false;
    bool ignoreSetDefault = false;
    Ref<engine::PolygonRenderer> spriteShape;
    Ref<engine::PolygonRenderer> feedbackShape;
    Ref<engine::PolygonRenderer> selectedShape;
    Ref<Node> placeables;

    int currentID = 0;
    bool isSelected = false;
    engine::Routine fill;

    DESCRIBED(EditableWallFloor);
};

} // namespace trovelle
