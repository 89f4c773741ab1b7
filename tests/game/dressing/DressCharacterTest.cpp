/*
 * Dolls are dressed by name, and each test then reads which wearable the named layers show. Later
 * dresses act on what is already worn, so the order of the calls matters: an outfit covers single
 * pieces, a hat changes how hair is drawn, and a bare dress undoes its kind. Other tests cover the
 * saved look, the views of the doll and its animation clips.
 */
#include <gtest/gtest.h>

#include "Dressed.hpp"
#include "engine/animation/Animator.hpp"

namespace trovelle {
namespace {

// This is the record that the avatar doll loads and saves, so tests can fill it beforehand and
// read afterwards what the doll wrote.
const SavedRecord<DressVisualPersonalization> savedLook("Dressing:AvatarLook");

void Wear(Ref<DressCharacter> doll, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        doll->AddDressPersonalization(Dress(name));
    }
}

TEST(DressCharacter, AnOutfitKeepsSinglesOffUntilTheBareSetBringsThemBack) {
    const auto doll = MakeDoll();
    // The sundress comes last and covers both tee and jeans, even the sleeve layer it has no
    // picture for. Boots are outside its zones and stay.
    Wear(doll, {"SunnyTee", "BlueJeans", "RainBoots", "DaisySundress"});
    EXPECT_EQ(Shown(doll, "TopTrunk"), "DaisySundress");
    EXPECT_EQ(Shown(doll, "TopArmNear"), "") << "it has no sleeves, so the tee's must go";
    EXPECT_EQ(Shown(doll, "BottomStandLegNear"), "");
    EXPECT_EQ(Shown(doll, "ShoesStandLegNear"), "RainBoots");

    // A single piece put on under an outfit is remembered but not shown.
    Wear(doll, {"MintHoodie"});
    EXPECT_EQ(Shown(doll, "TopTrunk"), "DaisySundress");

    Wear(doll, {"NoOutfit"});
    EXPECT_EQ(Shown(doll, "TopTrunk"), "MintHoodie");
    EXPECT_EQ(Shown(doll, "BottomStandLegNear"), "BlueJeans");
    // The list follows the order of putting on, and a new piece removes the one it replaces: the
    // hoodie took the tee's place and the bare set took the sundress's.
    EXPECT_EQ(doll->DressPersonalization(),
              DressList({Dress("BlueJeans"), Dress("RainBoots"), Dress("MintHoodie"), Dress("NoOutfit")}));
}

TEST(DressCharacter, AHatHidesTheCrownUntilSomethingElseCoversItsZone) {
    // The hat zone can be freed by its bare dress, by another piece for the zone, or by a whole
    // set. Each gets a fresh doll, and in each case the hair itself stays on.
    for (const char* replacement : {"NoHat", "BigBow", "Undressed"}) {
        const auto doll = MakeDoll();
        Wear(doll, {"StrawHat", "TwinBuns", "SunnyTee"});
        EXPECT_EQ(Shown(doll, "HairFull"), "");
        EXPECT_EQ(Shown(doll, "HairUnderHat"), "TwinBuns");

        Wear(doll, {replacement});
        EXPECT_EQ(Shown(doll, "HairFull"), "TwinBuns") << replacement;
        EXPECT_EQ(Shown(doll, "HairUnderHat"), "") << replacement;
    }
}

TEST(DressCharacter, HairKeepsItsColourThroughAChangeOfStyle) {
    const auto doll = MakeDoll();
    Wear(doll, {"GingerHair"});
    const Color ginger = Layer(doll, "HairFull")->GetColor();
    Wear(doll, {"Pigtails"});
    // White is the colour of an untinted layer, so this makes sure that there was a colour to
    // carry over.
    EXPECT_NE(ginger, Color::White());
    // The new style is checked on another layer than the old one, so the colour must follow the
    // hair and not the layer; the skin stays untinted.
    EXPECT_EQ(Layer(doll, "HairBehind")->GetColor(), ginger);
    EXPECT_EQ(Layer(doll, "SkinHead")->GetColor(), Color::White());
}

TEST(DressCharacter, ASavedLookTakesLocalAndFullIdsAndIsWrittenWithFullOnes) {
    const auto doll = MakeDoll();
    doll->LoadPersonalization();
    EXPECT_EQ(savedLook.ToString(), R"({"DressDatas_ID":[]})");

    // The list mixes a local id, a full id and two numbers that lead to no dress. Saving
    // afterwards writes the local id as 100090001 and leaves out 999 and 123456.
    savedLook.Save({{Dress("StrawHat")->LocalID(), 999, 123456, 100040001}});
    doll->LoadVisualData(DressDatabase::GetVisualDataByDataName("TamselWick"));
    EXPECT_EQ(Shown(doll, "Hat"), "StrawHat");
    EXPECT_EQ(Shown(doll, "TopTrunk"), "SunnyTee");
    EXPECT_EQ(Shown(doll, "Glasses"), "BookishFrames");

    doll->SavePersonalization();
    EXPECT_EQ(savedLook.ToString(), R"({"DressDatas_ID":[100090001,100040001]})");

    MakeDoll("dressing/Doll")->SavePersonalization();
    EXPECT_EQ(savedLook.Load().DressDatas_ID.size(), 2u) << "a neighbour keeps no saved look";
}

// A look is worn as the wardrobe could have made it: a dress named again, by its full id or its local one, is
// put on once, and the look is saved at once without the repeats. Thousands of them, each putting the dress
// on again, had held every start for a third of a second.
TEST(DressCharacter, ASavedLookWearsEachDressOnce) {
    const int hat = Dress("StrawHat")->FullID();
    const int hatHere = Dress("StrawHat")->LocalID();
    const int tee = Dress("SunnyTee")->FullID();
    DressVisualPersonalization look;
    for (int round = 0; round < 3000; ++round) {
        // Four ids in 3000 rounds make a list of 12,000, of which two dresses are really worn.
        look.DressDatas_ID.insert(look.DressDatas_ID.end(), {hat, hatHere, tee, 999});
    }
    savedLook.Save(look);
    const auto doll = MakeDoll();
    doll->LoadPersonalization();
    EXPECT_EQ(doll->DressPersonalization(), DressList({Dress("StrawHat"), Dress("SunnyTee")}));
    // Repeats are removed by number, not by dress. The hat's full and local ids are different
    // numbers and both stay, and so does 999, though it dresses nothing.
    EXPECT_EQ(savedLook.ToString(), fmt::format(R"({{"DressDatas_ID":[{},{},{},999]}})", hat, hatHere, tee));
}

TEST(DressCharacter, ASetThatTouchesAnExcludedZoneBecomesCurrentWithoutShowing) {
    const auto doll =
        support::Build(R"({ "use": "dressing/Doll", "DressCharacter": { "maskExclusion": 16 } })")
            ->GetComponent<DressCharacter>();
    Wear(doll, {"BlueJeans", "BearSuit"});
    // The excluded zone stops the whole set from being drawn: it counts as current, but it neither
    // shows its top nor covers the jeans, as a shown outfit would.
    EXPECT_EQ(doll->CurrentSet(), Dress("BearSuit"));
    EXPECT_EQ(Shown(doll, "TopTrunk"), "");
    EXPECT_EQ(Shown(doll, "BottomStandHips"), "BlueJeans");
}

TEST(DressCharacter, EachOrientationShowsOneViewAndMirrorsFromTheOriginalScale) {
    using enum DressCharacter::Orientation;
    const auto node = support::Build(R"({ "use": "dressing/Doll", "scale": 2 })");
    const auto doll = node->GetComponent<DressCharacter>();
    // Each orientation starts from the state the last one left. After FrontLeft the x scale is -2,
    // and BackRight must give -2 again; flipping the present scale instead of the original 2 would
    // give 2.
    for (const auto& [orientation, front, scale] : {std::tuple(FrontLeft, true, -2),
                                                    {BackRight, false, -2},
                                                    {BackLeft, false, 2},
                                                    {FrontRight, true, 2}}) {
        doll->SetOrientation(orientation, true);
        EXPECT_EQ(node->Find("Front")->ActiveSelf(), front);
        EXPECT_EQ(node->Find("Back")->ActiveSelf(), !front);
        EXPECT_EQ(node->LocalScale().x, scale);
    }
    // With false the view turns without mirroring, so BackRight keeps the scale of 2 here instead
    // of the -2 it had above.
    doll->SetOrientation(BackRight, false);
    EXPECT_EQ(node->LocalScale().x, 2);
}

TEST(DressCharacter, ACapturedDressCarriesALookToAnotherDoll) {
    const auto model = MakeDoll();
    Wear(model, {"SailorTop", "TartanSkirt"});
    // The model's look is written into the dress itself, which is shared, so whoever puts on
    // BearSuit afterwards gets the sailor top and tartan skirt.
    model->SetRule(*Dress("BearSuit"));

    const auto doll = MakeDoll();
    Wear(doll, {"BearSuit"});
    EXPECT_EQ(Shown(doll, "TopTrunk"), "SailorTop");
    EXPECT_EQ(Shown(doll, "BottomStandHips"), "TartanSkirt");
}

TEST(Doll, AClipLeavesNothingBehindWhenTheNextBegins) {
    const auto doll = MakeDoll();
    Wear(doll, {"BrightFace", "BlueJeans"});
    const auto animator = doll->GetComponent<engine::Animator>();
    animator->Play("ActivityDrinkingSeated");
    // Far enough into the clip for its changes to be in force: seated layers replace standing
    // ones, the eyes are hidden and a prop is held.
    support::RunSeconds(2.5);
    EXPECT_EQ(Shown(doll, "BottomSitHips"), "BlueJeans");
    EXPECT_EQ(Shown(doll, "BottomStandHips"), "");
    EXPECT_EQ(Shown(doll, "FaceEyes"), "");
    EXPECT_EQ(Shown(doll, "Held"), "Props");

    animator->SetTrigger("Idle-neutral");
    support::RunSeconds(0.5);
    EXPECT_EQ(Shown(doll, "BottomSitHips"), "");
    EXPECT_EQ(Shown(doll, "FaceEyes"), "BrightFace");
    EXPECT_EQ(Shown(doll, "Held"), "");
    // The clip may also move the body, so its position has to return to zero along with the
    // layers.
    EXPECT_EQ(doll->GetNode().Find("Front/Body")->LocalPosition(), Vec3(0));
}

} // namespace
} // namespace trovelle
