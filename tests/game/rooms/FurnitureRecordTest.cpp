/*
 * Checks what a furniture record reports about badly written JSON. A sound piece is spoilt one
 * member at a time, the record is asked to check itself, and the faults are taken from the log.
 * Taking them also empties the log, so each check sees its own faults alone.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"

namespace trovelle {

namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// Must stay free of faults, since the cases below expect exactly the one that they add.
constexpr std::string_view sound = R"({ "id": 7001, "name": "brick_oven", "en": "Brick Oven", "es": "Horno",
    "kind": "Floor", "size": [2, 2], "tier": 4, "room": "Kitchen", "type": "Oven", "back": true,
    "pose": "Stand", "spots": [[-0.4, 0.5, 0.0]], "activities": ["ActivityCookingCoffee"] })";

// Each mistake that an author may make in a piece is named once, by the member that holds it, and the piece's
// assets are still worked out from sound values in its place.
TEST(FurnitureRecord, NamesTheMemberThatItsAuthorWroteWrong) {
    const Json set = Json::Parse(R"({ "id": 107, "name": "Bakery" })");
    // Each pair holds the member to write and a part of the message it must cause.
    const std::pair<std::string_view, const char*> cases[] = {
        {R"("tier": 6)", "tier: 6 is not a tier from 1 to 5"},
        {R"("tier": "four")", "tier: \"four\" is of the wrong kind"},
        {R"("room": "Kitchn")", "room: \"Kitchn\" is not a RooomFilter"},
        {R"("type": "Sofaa")", "type: \"Sofaa\" is not a DecorationTypeFilter"},
        {R"("kind": "Flor")", "kind: \"Flor\" is none of Floor, Carpet, Wall"},
        {R"("size": [0, 2])", "size: [0,2] is not two whole numbers of cells"},
        {R"("size": [1.5, 2])", "size: [1.5,2] is not two whole numbers"},
        {R"("pose": "Sitt")", "pose: \"Sitt\" is not a CharacterPose"},
        {R"("activities": ["ActivitySitt"])", "activities: \"ActivitySitt\" is not an ActivityTag"},
        {R"("back": "yes")", "back: \"yes\" is not true or false"},
        {R"("teir": 2)", "teir: is not a member"},
        {R"("es": "")", "es: is empty"},
    };
    for (const auto& [change, expected] : cases) {
        Json fields = Json::Parse(sound);
        const Json changed = Json::Parse("{" + std::string(change) + "}");
        // Replaces the member of that name, or adds it if the piece has none, as with "teir".
        fields.Set(changed.Members().front().key, changed.Members().front().value);
        const FurnitureRecord record{set, fields};
        record.CheckMembers();
        EXPECT_THAT(engine::Log::TakeFaults(), ElementsAre(HasSubstr(expected))) << change;
        // Holds for the bad tiers too: 6 and "four" must still lead to a usable row.
        EXPECT_NO_THROW(record.TierRow()) << change;
        // Even "Kitchn" has to come back as a room that parses.
        EXPECT_TRUE(engine::ParseEnum<RooomFilter>(record.Named<RooomFilter>("room").AsText())) << change;
    }
    // The unspoilt piece logs nothing, which shows that the faults above came from the changes.
    const FurnitureRecord record{set, Json::Parse(sound)};
    record.CheckMembers();
    EXPECT_THAT(engine::Log::TakeFaults(), ElementsAre());
}

TEST(FurnitureRecord, NamesAMissingMemberAndAMaterialsKind) {
    const Json set = Json::Parse(R"({ "id": 107, "name": "Bakery" })");
    Json piece = Json::Parse(sound);
    // A member left out is told apart from an empty one, which is reported as "is empty".
    piece.Remove("es");
    FurnitureRecord{set, piece}.CheckMembers();
    EXPECT_THAT(engine::Log::TakeFaults(), ElementsAre(HasSubstr("es: is missing")));
    const Json material = Json::Parse(
        R"({ "id": 7101, "name": "brick_wall", "en": "Brick", "es": "Ladrillo", "kind": "Wal", "tier": 1 })");
    // The last argument makes it a material, with its own list of kinds: Shelves instead of
    // Carpet. It has no size, room or type, and none of them is reported as missing.
    FurnitureRecord{set, material, true}.CheckMembers();
    EXPECT_THAT(engine::Log::TakeFaults(),
                ElementsAre(HasSubstr("kind: \"Wal\" is none of Wall, Floor, Shelves")));
}

} // namespace

} // namespace trovelle
