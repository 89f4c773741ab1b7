#pragma once

#include "game/core/save/SavedRecord.hpp"
#include "game/dressing/doll/CharacterExclussion.hpp"
#include "game/dressing/doll/CharacterPose.hpp"
#include "game/dressing/doll/DressVisualPersonalization.hpp"
#include "game/dressing/rules/DressZoneTarget.hpp"

namespace trovelle {

class DressData;
class DressProfileData;
class DressVisualData;

/// Dresses one character, turns and seats its body, and reads and writes its saved look.
/// It finds its parts on first use, so it can be dressed before it has ever been active.
class DressCharacter : public Component {
public:
    NESTED_ENUM(Orientation, FrontRight = 10, BackRight = 20, FrontLeft = 30, BackLeft = 40);

    /// The two views of a body, and the nodes that belong to each pose.
    struct CharacterPoses {
        struct Pose {
            CharacterPose characterPose;
            std::vector<Ref<Node>> gameObjects;
        };

        void Initialize(Node& character);
        const Pose* GetPoseByCharacterPose(CharacterPose pose) const;

        Ref<Node> front;
        Ref<Node> back;
        std::vector<Pose> poses;
    };

    /// The database's first profile unless one was given.
    Ref<DressProfileData> CurrentProfileData();
    void SetCurrentProfileData(Ref<DressProfileData> profile);
    const CharacterPoses& Poses();
    const std::vector<DressZoneTarget>& DressZoneTargets();
    const std::vector<CharacterExclussion>& CharacterExclussions() const { return characterExclussions; }
    /// The worn list: what the wardrobe or a saved look put on, in that order.
    const std::vector<Ref<DressData>>& DressPersonalization() const { return dressPersonalization; }
    bool Personlization() const { return personalization; }
    Ref<DressData> CurrentSet() const { return previousSet; }
    /// Whether the current set keeps this single dress off.
    bool IsCoveredBySet(const DressData& dress) const;

    /// Puts a dress on unless the current set or the mask exclusion refuses it. The worn list stays as it is.
    void LoadRule(Ref<DressData> dress);
    /// Puts a preset look on, and the saved look over it.
    void LoadVisualData(Ref<DressVisualData> look);
    /// Puts a dress on and records it in the worn list, in place of any with the same mask.
    void AddDressPersonalization(Ref<DressData> dress);
    /// Captures the body as it is now into a dress.
    void SetRule(DressData& dress);

    void LoadPersonalization();
    /// Wears a look without reading or writing the saved one.
    void LoadPersonalization(const DressVisualPersonalization& look);
    void SavePersonalization();
    DressVisualPersonalization GetCurrentPersonalization() const;

    /// Shows the front or the back; `rotate` also mirrors the body to face that way.
    void SetOrientation(Orientation orientation, bool rotate = true);
    bool IsTurnedAway() const { return isTurnedAway; }
    void SetPosse(CharacterPose pose);

private:
    void Awake() override;
    void Init();
    void InitComponenets();
    void RemoveSet(Ref<DressData> oldSet, Ref<DressData> newSet);
    void CheckExclussions(int excludeMask, int targetMask);
    bool KeepsSavedLook() const;

    SavedRecord<DressVisualPersonalization> PersonalizationGUID;
    bool personalization = false;
    std::vector<CharacterExclussion> characterExclussions;
    Ref<DressProfileData> currentProfileData;
    /// Zones that no dress may touch on this character.
    int maskExclusion = 0;

    bool initialized = false;
    std::vector<DressZoneTarget> dressTarget;
    CharacterPoses poses;
    std::vector<Ref<DressData>> dressPersonalization;
    Ref<DressData> previousSet;
    Vec3 originalScale{0};
    bool isTurnedAway = false;

    DESCRIBED(DressCharacter);
};

} // namespace trovelle
