/*
 * Settles at creation which change of clothes is wanted, then compares that with the mask each
 * wardrobe update reports. The decision is written to the record's Value as a required mask and a
 * text key. The listener reads the mask and the conversation reads the key, so both speak of the
 * same clothes.
 */
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// Which change of clothes will do. A mask has one bit for each zone of the avatar's profile.
struct ChangeOutfitData {
    bool changeAny = false;
    /// The whole of optionsMask is required, instead of one zone drawn from it.
    bool useSpecific = false;
    // Filled in at creation, and left as it was when any change will do.
    int maskChangeRequired = 0;
    int optionsMask = 0;
    /// The key of the text that names what to put on.
    std::string keyCloth;

    DESCRIBED(ChangeOutfitData);
};

DESCRIBE(ChangeOutfitData) {
    type.Field("changeAny", &ChangeOutfitData::changeAny);
    type.Field("useSpecific", &ChangeOutfitData::useSpecific);
    type.Field("maskChangeRequired", &ChangeOutfitData::maskChangeRequired);
    type.Field("optionsMask", &ChangeOutfitData::optionsMask);
    type.Field("keyCloth", &ChangeOutfitData::keyCloth);
}

/// Put on something of a certain kind in the wardrobe.
class NeighborTask_PlayerChangeOutfit : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        auto data = ReadValue<ChangeOutfitData>(*task);
        // An empty optionsMask leaves no zone to draw, so it is taken to mean any change. This
        // must come before the branches, or DrawZone could be reached with nothing to pick from.
        data.changeAny = data.changeAny || data.optionsMask == 0;
        if (data.useSpecific) {
            // keyCloth is left as authored here, because a set of several zones has no single zone
            // name to take.
            data.maskChangeRequired = data.optionsMask;
        } else if (data.changeAny) {
            data.keyCloth = AnyClothKey;
        } else {
            DrawZone(data);
        }
        WriteValue(*task, data);
    }

    // With an optionsMask of 10, bits 1 and 3 are set, so zones 1 and 3 are allowed if the profile
    // has them. Drawing zone 3 makes maskChangeRequired 8 and takes the name of zones[3] as the
    // key. Bits beyond the last zone are ignored, so at least one bit must match a real zone.
    static void DrawZone(ChangeOutfitData& data) {
        constexpr size_t avatarProfile = 1;
        const auto& zones = DressDatabase::Profiles().at(avatarProfile)->DressZones();
        std::vector<int> allowed;
        for (int zone = 0; zone < std::ssize(zones); ++zone) {
            if (data.optionsMask & (1 << zone)) {
                allowed.push_back(zone);
            }
        }
        const int drawn = engine::Random::Pick(allowed);
        data.maskChangeRequired = 1 << drawn;
        data.keyCloth = zones[drawn]->DataName();
    }

    void Listen(TaskRecord task) override {
        DressingItem::onUpdateItem->Add(Watch(task), [task](int mask) {
            const auto data = ReadValue<ChangeOutfitData>(*task);
            // The masks must be equal, not merely overlap: a required 8 is not met by an update of
            // 12.
            const bool willDo = data.changeAny || data.maskChangeRequired == mask;
            // Updates can keep coming after the goal is reached, and without the last test each
            // fitting one would add more progress.
            if (willDo && task->IsAccepted() && !task->HasReachedGoal()) {
                AddProgress(task);
            }
        });
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        talk.SetStringVariable("NameVar", WhatIsWanted(task));
    }

    std::string WhatIsWanted(const NeighborTrackeableTask& task) const override {
        return Localization::Get(ReadValue<ChangeOutfitData>(task).keyCloth);
    }

    std::string AnyClothKey;

    DESCRIBED(NeighborTask_PlayerChangeOutfit);
};

DESCRIBE(NeighborTask_PlayerChangeOutfit, NeighborTaskBase) {
    type.Field("AnyClothKey", &NeighborTask_PlayerChangeOutfit::AnyClothKey)
        .Required()
        .Names(engine::AssetKind::Text);
}

} // namespace trovelle
