/*
 * Checks how the store of seen features merges its authored entries with the save variable, and
 * when it writes the merged list back. Both tests build the same store through one helper. A saved
 * text has to be set before that build, since the merge is expected to be complete as soon as the
 * store exists.
 */
#include <gtest/gtest.h>

#include "game/core/save/VariableBase.hpp"
#include "game/core/save/VariableKey.hpp"
#include "game/tutorials/badges/PassiveTutorialManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

constexpr const char* saved = "Tutorial:SeenFeatures";

Ref<PassiveTutorialManager> AuthoredStore() {
    return support::Build(R"({ "PassiveTutorialManager": { "tutorialDataVar": "Tutorial:SeenFeatures",
        "tutorialEntries": { "tutorialsDatas": [
            { "tutorialId": "MapTutorial" }, { "tutorialId": "BuyFurniture", "hasSeen": true } ] } } })")
        ->GetComponent<PassiveTutorialManager>();
}

TEST(FeatureBadges, TheSaveOverridesTheAuthoredValuesAndForgetsFeaturesNoLongerAuthored) {
    VariableKey(saved).Find()->SetValueText(
        R"({"tutorialsDatas":[{"tutorialId":"Aquarium","hasSeen":true},{"tutorialId":"BuyFurniture","hasSeen":false}]})");
    const auto store = AuthoredStore();

    // BuyFurniture is authored as seen but saved as unseen, and the save wins.
    EXPECT_FALSE(store->HasSeen("MapTutorial"));
    EXPECT_FALSE(store->HasSeen("BuyFurniture"));
    EXPECT_FALSE(store->HasSeen("Aquarium"));
    // The variable is rewritten in the authored order: Aquarium is dropped and MapTutorial, which
    // the save lacked, is added as unseen.
    EXPECT_EQ(VariableKey(saved).Find()->Value(),
              R"({"tutorialsDatas":[{"tutorialId":"MapTutorial","hasSeen":false},)"
              R"({"tutorialId":"BuyFurniture","hasSeen":false}]})");
}

TEST(FeatureBadges, AnUnknownFeatureIsUnseenAndChangesNothing) {
    const auto store = AuthoredStore();
    store->TogglePassiveSeen("Aquarium", true);
    EXPECT_FALSE(store->HasSeen("Aquarium"));
    EXPECT_EQ(VariableKey(saved).Find()->Value(), "");

    // The same call with an authored id takes effect, so it was the unknown id that was ignored
    // above.
    store->TogglePassiveSeen("MapTutorial", true);
    EXPECT_TRUE(store->HasSeen("MapTutorial"));
    EXPECT_NE(VariableKey(saved).Find()->Value().find(R"("MapTutorial","hasSeen":true)"), std::string::npos);
}

} // namespace
} // namespace trovelle
