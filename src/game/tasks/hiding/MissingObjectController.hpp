#pragma once

#include "engine/render/SpriteSorting.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"

namespace engine {
class Animator;
class Picture;
class SpriteMask;
} // namespace engine

namespace trovelle {

class EditableRoom;

/// A lost thing, a pet or a treasure. Tapped, it jumps to the middle of the screen, and stays there for as
/// long as the banner or the conversation that its task opens.
class MissingObjectController : public BaseCharacterInteraction {
public:
    // These two stand it at a point that was taken from the spot, and register it for the neighbour.

    /// It removes itself when there is no such item.
    void SetMissingInventoryItem(int id, const std::string& neighbor, Vec3 position, const std::string& spot);
    void SetMissingPet(int id, const std::string& neighbor, Vec3 position, const std::string& spot);
    void SetGenericItem(const std::string& neighbor, Vec3 position, Ref<engine::Picture> picture);
    void PlaceObject(Vec3i cell, EditableRoom& room);
    /// Where a small thing stands on that cell of the floor.
    static Vec3 MiddleOf(Vec3i cell, const EditableRoom& room);

    Vec3 SpawnPosition() const { return spawnPosition; }

    void OnPointerClick(engine::PointerEvent& event) override;
    /// Picks it up.
    void Interaction();
    /// Takes it out of the world, unless it has been picked up: then it leaves by itself.
    void Withdraw();

    /// It has reached the middle of the screen.
    Event<> onCollect;

private:
    void OnDestroy() override;
    void ShowPicture(Ref<engine::Picture> picture);
    void StandAt(Vec3 position);
    void Register(const std::string& neighbor, Vec3 position, const std::string& spot);
    void Unregister();
    Task<> CollectingAnim();
    Task<> MoveToCameraCenterAsync();
    Task<> Leaving();

    Ref<engine::SpriteRenderer> objectIcon;
    Ref<engine::SpriteMask> objMask;
    Ref<engine::Animator> anim;
    Ref<engine::SortingGroup> group;

    bool interactuable = true;
    std::string neighborID;
    std::string spotID;
    Vec3 spawnPosition{0};
    std::string particleVFX;
    std::string SFX_Collect;

    DESCRIBED(MissingObjectController);
};

} // namespace trovelle
