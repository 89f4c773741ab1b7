#pragma once

#include <memory>
#include "engine/base/DateTime.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace trovelle {

class CharacterActivityController;
class DressCharacter;
class EditableRoom;
struct IdolData;
class IdolFurnitureActivityController;
class IdolInteractionController;
class PlaceableDecorationItemController;

/// Turns the furniture on its node into a station, where idols work, train or just strike a pose.
class InteractionFurniture : public Component {
public:
    using Pose = IdolFurnitureActivityController;

    /// The first whose furniture is about this point; may be empty.
    static Ref<InteractionFurniture> At(Vec2 point);

    StationType Type() const { return stationType; }
    void ChangeType(StationType newType) { stationType = newType; }
    Ref<PlaceableDecorationItemController> PlaceableDeco() const;
    Ref<EditableRoom> CurrentRoom() const;
    const std::vector<Ref<Pose>>& CurrentIdolsActivity() const { return currentIdolsActivities; }
    bool IsBussy() const;
    /// Placed, with a free spot, and with no idol on the way.
    bool IsAvailable() const;
    bool IsFront() const;
    /// Whether the effect of its work or training is playing.
    bool EffectPlaying() const;
    // Of its first spot.
    Ref<Node> PlacePosition() const;
    std::vector<ActivityTag> ActivityTags() const;
    /// Whether any of its spots has the tag.
    bool Offers(ActivityTag tag) const;
    /// The nearest, and the first of equals; empty when all are used.
    Ref<ActivityItemPivot> GetFreePivot(const Node& idol) const;

    /// Keeps it for an idol who is jumping to it.
    void TakePlace() { takingPlace = true; }
    /// Spawns the idol's pose on it. Empty when there is no idol's pose for its tags.
    Ref<Node> GenerateActivity(std::shared_ptr<IdolData> idol, bool fromRequest, bool isTutorial = false,
                               int tutorialDuration = 0);
    void InitStation(bool initial, Ref<Pose> pose, bool isTutorial, bool isRequest);
    void ExitFurniture(Ref<Pose> pose);
    bool IsOnTutorial() const { return isOnTutorial; }
    int TutorialDuration() const { return durationInTutorial; }

    /// Takes the HUD's input away; whoever listens to onFinishFurniture gives it back.
    void FinishInteraction();
    void FinishInteractionNoneType();
    void UpdateBussyTime(engine::DateTime date);

    /// Seats the body or stands it, as the furniture asks.
    void InitFurniture(Ref<DressCharacter> dress) const;
    /// Turns a character who does not hang from the furniture, and so is not mirrored with it.
    void SetCharacterOrientation(Ref<CharacterActivityController> character, Ref<ActivityItemPivot> spot,
                                 bool front) const;
    /// Bounces once.
    void InteractWithIdol();
    void StopInteractionAnim();

    Event<> onFinishFurniture;
    /// Raised for the first idol by FinishInteractionNoneType, and then emptied.
    Event<Ref<IdolInteractionController>> OnFinishCare;

private:
    void Awake() override;
    void DragingFurniture();
    void RotatingFurniture();
    void BeginStay(IdolData& idol) const;
    void UpdateRewards() const;
    void LeaveEditState() const;
    void PlayStationEffect();
    void StopStationEffect();
    Task<> Bouncing();

    StationType stationType = StationType::None;

    std::vector<Ref<Pose>> currentIdolsActivities;
    Ref<engine::ParticleSystem> currentParticle;
    int durationInTutorial = 0;
    bool isOnTutorial = false;
    bool takingPlace = false;
    Vec3 restScale{1};
    engine::Routine corutineInteractAnim;

    DESCRIBED(InteractionFurniture);
};

} // namespace trovelle
