#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/render/SpriteSorting.hpp"
#include "game/Common.hpp"
#include "game/rooms/grid/Occupancy.hpp"

namespace engine {
class ParticleSystem;
class Picture;
} // namespace engine

namespace trovelle {

class EditableRoom;

/// Something that lies about until a few taps clean it up. It greys out while the player decorates.
class Litter : public Component, public engine::IPointerClickHandler {
public:
    /// The room that a piece needs.
    static CellBox OneCell() { return Footprint(Vec3i(0), Vec2i(1)); }
    /// Up to so many cells of the room's floor at random, those that show whole in the view the player is
    /// left with, or wholly out of it, with nothing standing before the room hiding them, first, and that
    /// would hide nobody's legs nor lie just behind anyone or under the bubble of a neighbour in their place:
    /// the gift box stands over the cells along a front wall. A room's litter of the day, laid before the
    /// neighbours come back, keeps clear of their own places as well; with a bag among them, the cells are
    /// judged for where a big bag would lie too.
    static std::vector<CellBox> ScatterCells(const EditableRoom& room, int count,
                                             bool beforeTheReturn = false, bool orBag = false);
    /// As many as that of the cells that nothing hides and that hide nobody, or fewer.
    static std::vector<CellBox> CellsInSight(const EditableRoom& room, int count);
    /// Whether a piece that comes to lie at the point shows whole in the view the player is left with, clear
    /// of the HUD, of the props and the gift's box before it, and neither hides anyone's legs nor lies just
    /// behind anyone or under a neighbour's bubble: for one that flies out of a burst bag. Not wholly, one
    /// may lie just behind someone or before her legs, where most of it still shows and a tap beside her
    /// takes it.
    static bool LandsInSight(Vec2 point, bool wholly = true);

    void ToggleInteraction(bool flag);
    void SwitchEditMode(bool editing);
    Ref<Node> VisualsContainer() const { return visualsContainer; }

protected:
    void Start() override;
    /// In the middle of the cell, which stays free for furniture.
    void StandIn(EditableRoom& room, const CellBox& cell);
    void ResetPunch();

    Ref<engine::SpriteRenderer> trashRenderer;
    std::vector<Ref<engine::Picture>> trashSprites;
    Ref<engine::SortingGroup> sorting;
    Ref<Node> visualsContainer;
    int tapsRequired = 3;
    int tapCount = 0;

private:
    Ref<engine::ParticleSystem> particles;

    DESCRIBED(Litter);
};

} // namespace trovelle
