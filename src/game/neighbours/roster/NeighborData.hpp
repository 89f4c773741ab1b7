#pragma once

#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/dressing/doll/DressVisualPersonalization.hpp"
#include "game/neighbours/behaviours/ActivitiesBehaviour.hpp"
#include "game/neighbours/roster/NeighborSave.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class DressVisualData;

/// Behaviours that several neighbours share.
struct PersonalityData : DataAsset {
    std::vector<ActivitiesBehaviour> behaviours;

    DESCRIBED(PersonalityData);
};

/// Who a neighbour is and what they may be found doing. The record "0" stands for the player.
class NeighborData : public DataAsset {
public:
    /// They belong to this record or to one of its personalities, and last as long.
    using Behaviours = std::vector<const ActivitiesBehaviour*>;

    static constexpr std::string_view playerID = "0";

    const std::string& ID() const { return id; }
    /// In the player's language.
    std::string CharacterName() const;
    Ref<engine::Picture> CharacterIcon() const { return characterIcon; }
    engine::Color Color() const { return color; }
    Ref<DressVisualData> VisualData() const { return visualData; }
    bool UsePersonalization() const { return usePersonalization; }
    DressVisualPersonalization DataPersonalization() const { return PersonalizationGUID.Load(); }
    /// Empty, and not written, until the player has learnt to buy furniture.
    std::string RoomDataJson() const;
    void SetRoomDataJson(const std::string& json) const;

    /// Created on first use. Whoever changes it calls NeighborsManager::SaveProgress.
    trovelle::NeighborSave& NeighborSave() const;
    int MinSessionsToApper() const { return minSessionsToAppear; }
    bool NeighborCanAppear() const;
    bool NeighborIsReady() const;
    /// Whether the wait since the last friendly moment is over.
    bool friendCanInteract() const;
    void SetNextFriendInteraction() const;

    // Each gives null when there is no such behaviour (BehaviourChoice.cpp).

    /// Any that is possible now, by weight.
    const ActivitiesBehaviour* GetBehaviour() const;
    /// One of this type, or with `exclude` one of any other.
    const ActivitiesBehaviour* GetRandomBehaviourFromType(BehaviourType type, bool exclude) const;
    const ActivitiesBehaviour* GetBehaviourFromID(const std::string& name) const;
    /// Its own, then those of its personalities.
    Behaviours AllBehaviours() const;
    /// Each position once, and once more for each point of its priority.
    static std::vector<int> SetWeights(const Behaviours& candidates);

    void Validate(engine::Problems& problems) const override;

    /// Lets the neighbour appear before enough sessions have been played. It is not saved.
    bool ForceAppear = false;

private:
    bool KeepsRoom() const;

    std::string id;
    std::string characterName;
    Ref<engine::Picture> characterIcon;
    engine::Color color{1, 1, 1, 1};
    Ref<DressVisualData> visualData;
    bool usePersonalization = false;
    int minSessionsToAppear = 0;
    SavedRecord<DressVisualPersonalization> PersonalizationGUID;
    PersistentVariable<std::string> roomDataJson;
    std::vector<ActivitiesBehaviour> behaviours;
    std::vector<Ref<PersonalityData>> personalities;

    DESCRIBED(NeighborData);
};

} // namespace trovelle
