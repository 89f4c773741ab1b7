/*
 * Dresses are drawn as single icons on a display, and the whole catalogue is tried on a bare doll.
 * Both parts reuse one object for many dresses, so anything left over from an earlier dress shows
 * up as a failure in a later round.
 */
#include <gtest/gtest.h>

#include "Dressed.hpp"
#include "game/dressing/display/MirelDressDisplay.hpp"

namespace trovelle {
namespace {

Ref<MirelDressDisplay> MakeDisplay() {
    return engine::Instantiate(engine::Assets::Require<MirelDressDisplay>("dressing/DressDisplay"));
}

// Each renderer found must hold a picture, since its path is read without a check.
std::vector<std::string> VisiblePictures(Ref<Component> display) {
    std::vector<std::string> keys;
    for (const auto renderer : display->GetComponentsInChildren<engine::SpriteRenderer>()) {
        keys.push_back(renderer->GetPicture()->Path());
    }
    return keys;
}

TEST(DressDisplay, OneDisplayShowsEveryDressInTurnAndNothingOfTheOneBefore) {
    const auto display = MakeDisplay();
    for (const Ref<DressData> dress : DressDatabase::Profiles().front()->GetAllDressDatas()) {
        display->ApplyDressing(dress);
        // Dresses of the set "Remove" take something off and have no picture of their own, so they
        // share one icon.
        const bool removes = dress->ParentDressSetData()->DataName() == "Remove";
        EXPECT_EQ(VisiblePictures(display),
                  std::vector{removes ? "icons/none" : "wearables/" + dress->DataName()});
    }
}

TEST(DressDisplay, AnIconOffsetLastsUntilTheNextPlainDrawing) {
    // This dress carries nothing but an icon offset, which lets the test follow the offset apart
    // from any picture.
    support::Provide("test/Offset", R"({ "type": "DressData", "RuleReferences": [ { "rules": [
        { "type": "DressRuleIconOffset", "hasAssign": true, "offsetPosition": [1, 2, 0], "offsetScale": 3 } ] } ] })");
    const auto display = MakeDisplay();
    display->ApplyDressing(engine::Assets::Require<DressData>("test/Offset"));
    // Drawing with a mask keeps the offset of the dress before; ApplyDressing, used below, puts
    // position and scale back.
    display->ApplyDressWithMask(Dress("StrawHat"), true);
    EXPECT_EQ(display->GetNode().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(display->GetNode().LocalScale(), Vec3(3));
    EXPECT_EQ(display->GetComponentInChildren<engine::SpriteRenderer>()->GetMaskInteraction(),
              engine::MaskInteraction::VisibleInsideMask);

    display->ApplyDressing(Dress("StrawHat"));
    EXPECT_EQ(display->GetNode().LocalPosition(), Vec3(0));
    EXPECT_EQ(display->GetNode().LocalScale(), Vec3(1));
}

TEST(DressCatalogue, EveryWearableChangesHowTheBareDollLooks) {
    const auto doll = MakeDoll();
    const auto appearance = [&] {
        // Colour is compared along with the picture because a dress such as GingerHair may change
        // only the tint.
        std::vector<std::pair<const void*, Color>> layers;
        for (const auto renderer : doll->GetComponentsInChildren<engine::SpriteRenderer>()) {
            layers.emplace_back(renderer->GetPicture().Get(), renderer->GetColor());
        }
        return layers;
    };
    for (const Ref<DressData> dress : DressDatabase::Profiles().front()->GetAllDressDatas()) {
        // Both bare sets are loaded in each round, so every dress is measured against the same
        // bare doll and not against the one before it.
        doll->LoadRule(Dress("NoOutfit"));
        doll->LoadRule(Dress("Undressed"));
        const auto before = appearance();
        doll->LoadRule(dress);
        // The look may stay the same exactly when the dress belongs to "Remove"; both an unseen
        // wearable and a visible removal fail.
        EXPECT_EQ(appearance() == before, dress->ParentDressSetData()->DataName() == "Remove")
            << dress->DataName();
    }
}

} // namespace
} // namespace trovelle
