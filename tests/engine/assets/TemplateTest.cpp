/*
 * Builds nodes and shared data from JSON provided in the test and checks how templates reuse and
 * override one another, what a clone copies or shares, and how validation words a mistake. Bell
 * and Tune exist to be named in that JSON: a component with references, a picture name and an
 * event, and a data asset that can point to another. ProvideBell registers the template that the
 * first three tests build on.
 */
#include <gmock/gmock.h>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using support::Build;
using support::Provide;
using testing::HasSubstr;

struct Tune : DataAsset {
    int notes = 0;
    Ref<Tune> next;

    DESCRIBED(Tune);
};

struct Bell : Component {
    void Ring(int times) { rings += times; }

    int rings = 0;
    Ref<Node> rope;
    Ref<Tune> tune;
    std::string picture;
    AuthoredEvent<int> onPull;

    DESCRIBED(Bell);
};

DESCRIBE(Tune, DataAsset) {
    type.Field("notes", &Tune::notes);
    type.Field("next", &Tune::next);
}

DESCRIBE(Bell, Component) {
    type.Field("rings", &Bell::rings);
    // Required makes validation report a Bell without a rope, so the broken samples below set "@"
    // where another mistake is meant.
    type.Field("rope", &Bell::rope).Required();
    type.Field("tune", &Bell::tune);
    // Names marks the plain string as a picture's name, which lets validation look it up.
    type.Field("picture", &Bell::picture).Names(AssetKind::Picture);
    type.Field("onPull", &Bell::onPull);
    type.Method("Ring", &Bell::Ring);
}

void ProvideBell() {
    // Ring is written without args and receives the raised value, while SetActive gets its fixed
    // false.
    Provide("test/Bell", R"({
        "Bell": {"rings": 1, "rope": "@Rope", "tune": {"notes": 3},
                 "onPull": ["@:Bell.Ring", {"call": "@Rope:Node.SetActive", "args": [false]}]},
        "children": [{"name": "Rope"}, {"name": "Clapper"}]})");
}

TEST(Template, UsesAndOverridesOthersWhileReferencesStayInTheirOwnTemplate) {
    ProvideBell();
    const auto tower = Build(R"({"children": [
        {"name": "Rope"},
        {"name": "Low", "use": "test/Bell", "children": [{"name": "Clapper", "remove": true}]},
        {"name": "High", "use": "test/Bell", "before": "Low", "Bell": {"rope": "@Rope"}},
        {"name": "High/Clapper", "position": [1, 2]}]})");

    const auto bells = tower->GetComponentsInChildren<Bell>();
    ASSERT_EQ(bells.size(), 2u);
    // High comes first because of its "before". Its "@Rope" was written in the tower and so means
    // the tower's Rope, while Low keeps the rope inside its own copy of test/Bell.
    EXPECT_EQ(bells[0]->rope, tower->Find("Rope"));
    EXPECT_EQ(bells[0]->rings, 1);
    EXPECT_EQ(bells[1]->rope, tower->Find("Low/Rope"));
    EXPECT_FALSE(tower->Find("Low/Clapper"));
    EXPECT_EQ(tower->Find("High/Clapper")->LocalPosition(), Vec3(1, 2, 0));
}

TEST(Template, ClonesPointAtTheirOwnNodesAndShareAssets) {
    ProvideBell();
    const auto original = Assets::Require<Bell>("test/Bell");
    const auto first = Instantiate(original);
    first->rings = 10;
    const auto second = Instantiate(first);
    EXPECT_EQ(second->Name(), "Bell(Clone)(Clone)");
    EXPECT_EQ(second->tune, original->tune);

    // Clear leaves the calls written in the template, so raising 5 still turns 10 into 15 and
    // switches the rope off, on the second clone alone.
    second->onPull.Clear();
    second->onPull.Raise(5);
    EXPECT_THAT((std::array{original->rings, first->rings, second->rings}), testing::ElementsAre(1, 10, 15));
    EXPECT_TRUE(first->rope->ActiveSelf());
    EXPECT_FALSE(second->rope->ActiveSelf());
}

TEST(Template, ALiveCloneKeepsWhatLeadsOutOfItAndHowItWasSwitched) {
    ProvideBell();
    const auto outside = Node::Create("Outside");
    const auto bell = Instantiate(Assets::Require<Bell>("test/Bell"));
    // This node lies outside the cloned tree, so the copy must point to the same one.
    bell->rope = outside;
    bell->SetEnabled(false);
    bell->GetNode().Find("Clapper")->SetActive(false);

    const auto copy = Instantiate(bell);
    EXPECT_EQ(copy->rope, outside);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_FALSE(copy->GetNode().Find("Clapper")->ActiveSelf());
    EXPECT_NE(copy->GetNode().Find("Clapper"), bell->GetNode().Find("Clapper"));
}

TEST(DataAsset, IsSharedAndMayReferInCircles) {
    Provide("test/tunes/A", R"({"type": "Tune", "notes": 4, "next": "test/tunes/B"})");
    // B takes its type and notes from A and replaces next, which closes the circle. The checks
    // below hold in whichever order the two are listed.
    Provide("test/tunes/B", R"({"use": "test/tunes/A", "next": "test/tunes/A"})");
    const auto tunes = Assets::LoadAll<Tune>("test/tunes/");
    ASSERT_EQ(tunes.size(), 2u);
    EXPECT_EQ(tunes[0]->next->next, tunes[0]);
    EXPECT_EQ(tunes[1]->notes, 4);
    // An asset of another type and a path that climbs with ".." both give an empty reference.
    EXPECT_FALSE(Assets::Load<Bell>("test/tunes/A"));
    EXPECT_FALSE(Assets::Load<Tune>("../tunes/A"));
}

TEST(Validation, NamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Bel": {})", "Bel: no such type"},
        {R"("Bell": {})", "Bell: Bell needs \"rope\""},
        {R"("Bell": {"rope": "@", "rigns": 1})", "Bell: Bell has no field \"rigns\""},
        {R"("Bell": {"rope": "@", "rings": "two"})", "Bell, rings: expected a whole number"},
        {R"("Bell": {"rope": "@Rpoe"})", "Bell, rope: there is no node \"@Rpoe\""},
        {R"("Bell": {"rope": "@", "tune": "test/None"})", "Bell, tune: there is no Tune"},
        {R"("Bell": {"rope": "@", "picture": "none"})", "Bell: there is no picture \"none\""},
        {R"("Bell": {"rope": "@", "onPull": ["@.:Bell.Rign"]})",
         "Bell, onPull.0: Bell has no method \"Rign\""},
        {R"("use": "test/None")", "use: there is no \"test/None\""},
    };
    for (const auto& [members, expected] : cases) {
        // Clears the previous case before a new test/Tower is provided under the same path.
        Runtime::Reset();
        Provide("test/Tower", R"({"children": [{"name": "Top", )" + members + "}]}");
        // A list of one matcher also demands that nothing else is reported. The place reads file,
        // node path, component and field; onPull.0 is the first call of the event.
        EXPECT_THAT(Validation::Check("test/Tower"),
                    testing::ElementsAre(HasSubstr("test/Tower, Tower/Top, " + expected)));
    }
}

TEST(Validation, NamesAMistakeOnceWhereItWasWritten) {
    Provide("test/Bell", R"({"Bell": {"rope": "@Rope", "rigns": 1, "onPull": ["@Rope:Bell.Ring"]},
                             "children": [{"name": "Rope", "Bel": {}}]})");
    Provide("test/Tower", R"({"children": [{"name": "Low", "use": "test/Bell"},
                                            {"name": "High", "use": "test/Bell", "Bell": {"rnigs": 2}}]})");
    // Low and High both use test/Bell, yet its three mistakes appear once, under its own path. The
    // field misspelt in High is put down to the tower, where it was written.
    EXPECT_THAT(Validation::Check("test/Tower"),
                testing::UnorderedElementsAre("test/Bell, Bell, Bell: Bell has no field \"rigns\"",
                                              "test/Bell, Bell, Bell, onPull.0: \"@Rope\" has no Bell",
                                              "test/Bell, Bell/Rope, Bel: no such type of component",
                                              "test/Tower, Tower/High, Bell: Bell has no field \"rnigs\""));
}

} // namespace
} // namespace engine
