/*
 * Checks how a visual configuration is applied to an actor's sprites. ActorWith provides the
 * character, its configuration list and the configuration itself as documents that refer to one
 * another by path, then builds an actor with a single named part. The influence decides which
 * configurations reach that part, by its name, and which of its properties they may change; the
 * actor also remembers what it wears by body layer.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "game/narrative/actors/NActorActivityController.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

/// An actor with one sprite, and one configuration "Look" that changes everything about it.
Ref<NActorActivityController> ActorWith(std::string_view part, std::string_view influence) {
    support::Provide("DialogueCharacters/Mime", R"({"type": "ZeltCharacter", "nameText": "Mime"})");
    support::Provide("ActorConfigurations/Mime", R"({"type": "ActorVisualConfiguration",
        "character": "DialogueCharacters/Mime", "configurationsData": [{"configName": "Look", "configId": 4}]})");
    // The influence is pasted in as raw JSON, so callers pass either a quoted name or a whole
    // list. The doubled braces are fmt's way of writing literal ones.
    support::Provide("ActorConfigurationsData/Mime/Look",
                     fmt::format(R"({{"type": "CharacterVisualConfigurationData", "influence": {},
        "configurationChunks": [{{"targetGameObjectName": "{}", "sprite": "icons/coin", "color": "#ff0000",
            "sortingOrder": 7, "positionOffSet": [1, 0], "localScale": 2, "extraObjects": [{{}}]}}]}})",
                                 influence, part));
    return support::Build(
               fmt::format(R"({{"NActorActivityController": {{"character": "DialogueCharacters/Mime"}},
        "children": [{{"name": "{}", "SpriteRenderer": {{}}}}]}})",
                           part))
        ->GetComponent<NActorActivityController>();
}

struct RigCase {
    const char* part;
    const char* influence;
    /// Picture, colour, order, move and scale, by their first letters.
    const char* changed;
};

class ActorRigRules : public testing::TestWithParam<RigCase> {};

TEST_P(ActorRigRules, ChangeOnlyWhatTheInfluenceNames) {
    const auto [part, influence, expected] = GetParam();
    const auto actor = ActorWith(part, influence);
    actor->LoadConfigurationByName("Look");

    const auto sprite = actor->GetComponentInChildren<engine::SpriteRenderer>();
    const Node& node = sprite->GetNode();
    std::string changed;
    // Each letter stands for a value that the configuration sets and a fresh sprite lacks. The
    // letters are appended in a fixed order, which the expected strings must follow: "poms", not
    // "spom".
    changed += sprite->GetPicture() ? "p" : "";
    changed += sprite->GetColor().g == 0 ? "c" : "";
    changed += sprite->SortingOrder() == 7 ? "o" : "";
    changed += node.LocalPosition().x == 1 ? "m" : "";
    changed += node.LocalScale().x == 2 ? "s" : "";
    EXPECT_EQ(changed, expected) << part << " " << influence;
}

// The name of the part matters as much as the influence: Cloth and ClothHat together change
// Cloth_hat_ fully and Cloth_top not at all. Nor does a longer list simply add up, since
// Sprite_Sign loses its changes once Hair joins Sprite.
INSTANTIATE_TEST_SUITE_P(Actor, ActorRigRules,
                         testing::Values(RigCase{"Sprite_Sign", R"("Sprite")", "pcom"},
                                         RigCase{"Sprite_Sign", R"(["Sprite", "Hair"])", ""},
                                         RigCase{"Hair", R"("HairWithoutColor")", "pm"},
                                         RigCase{"SkinHair", R"(["Skin", "Hair"])", "c"},
                                         RigCase{"Cloth_hat_", R"(["Cloth", "ClothHat"])", "poms"},
                                         RigCase{"Cloth_top", R"(["Cloth", "ClothHat"])", ""},
                                         RigCase{"Cloth_top", R"("ClothLayeredSortingOnly")", "o"},
                                         RigCase{"Item_Cup", R"("Item")", "poms"},
                                         RigCase{"FaceDeco_Blush", R"("FaceDecoColor")", "c"}));

TEST(Actor, RemembersWhatItWearsAndCanDropTheExtras) {
    const auto actor = ActorWith("Hair", R"("Hair")");
    // A name without a configuration has to pass without harm; the look is then put on through its
    // id, 4.
    actor->LoadConfigurationByName("Unknown");
    actor->LoadVisualConfig(actor->GetConfigById(4));
    EXPECT_EQ(actor->GetEquipedConfigByLayer(BodyConfigMask::Hair)->Name(), "Look");
    // The configuration influences Hair alone, so the Skin layer reports nothing worn.
    EXPECT_FALSE(actor->GetEquipedConfigByLayer(BodyConfigMask::Skin));

    // The single empty entry in extraObjects is enough to create this child beneath the part.
    EXPECT_TRUE(actor->GetNode().Find("Hair/Extra_NewRenderer"));
    actor->CleanRenderersChilds();
    // The child's absence is checked after a frame, which gives the removal time to take effect.
    support::RunFrames();
    EXPECT_FALSE(actor->GetNode().Find("Hair/Extra_NewRenderer"));
}

} // namespace
} // namespace trovelle
