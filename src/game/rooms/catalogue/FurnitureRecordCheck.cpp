// Checks each record of content/furniture as its author wrote it. A mistake is named once, by the file, the
// piece and the member, rather than by the assets that the game works out from the record; those take a
// sound value in its place (see FurnitureRecord::Tier and Named), so that nothing else fails because of it.

#include "engine/assets/Validation.hpp"
#include "game/dressing/doll/CharacterPose.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"

namespace trovelle {

namespace {

using engine::Json;

/// The members that a piece or a material may have, each checked where the author wrote it.
class RecordCheck {
public:
    explicit RecordCheck(const FurnitureRecord& record) : record(record) {}

    // Runs the checks common to both kinds first, then those of a material or a piece. The helpers
    // report and carry on, so one run can name the faults of several members.
    void Check() {
        RequireText("name");
        RequireText("en");
        RequireText("es");
        const int tiers = record.TierCount();
        // Require comes first so that the tier is read only when it is a number; otherwise Require
        // has reported it and the range is left alone.
        if (Require("tier", &Json::IsNumber) && (Whole("tier") < 1 || Whole("tier") > tiers)) {
            Report("tier", fmt::format("{} is not a tier from 1 to {}", record.fields["tier"].Dump(), tiers));
        }
        if (record.isMaterial) {
            OneOf("kind", {"Wall", "Floor", "Shelves"});
            // A material stops here, so a member that only a piece has, such as size, is reported
            // as unknown instead of being checked.
            Known({"id", "name", "en", "es", "kind", "tier"});
            return;
        }
        OneOf("kind", {"Floor", "Carpet", "Wall"});
        Named<RooomFilter>("room", true);
        Named<DecorationTypeFilter>("type", true);
        Named<CharacterPose>("pose", false);
        CheckSize();
        for (const char* flag : {"back", "stackable", "drawn"}) {
            Optional(flag, &Json::IsBool, "true or false");
        }
        Optional("surface", &Json::IsNumber, "a height");
        for (const Json& tag : record.fields["activities"].Items()) {
            if (!tag.IsText() || !engine::ParseEnum<ActivityTag>(tag.AsText())) {
                Report("activities", fmt::format("{} is not an ActivityTag", tag.Dump()));
            }
        }
        // The id is only let through by name here; its value is judged by the rule in
        // FurnitureRecords.cpp.
        Known({"id", "name", "en", "es", "kind", "tier", "size", "room", "type", "back", "stackable",
               "surface", "pose", "spots", "activities", "pillows", "drawn", "light"});
    }

private:
    void Report(std::string_view member, const std::string& problem) const {
        // The problem goes in as an argument, not as the format, so braces in a dumped value are
        // not read as placeholders.
        engine::Problems(record.Place() + ", " + std::string(member)).Add("{}", problem);
    }

    int Whole(std::string_view member) const { return static_cast<int>(record.fields[member].AsDouble()); }

    // True only when the member is there and of the kind asked for. On false it has reported
    // already, so callers join their next test with && and the member does not get a second
    // report.
    bool Require(std::string_view member, bool (Json::*is)() const) const {
        const Json* value = record.fields.Find(member);
        if (!value) {
            Report(member, "is missing");
        } else if (!(value->*is)()) {
            Report(member, fmt::format("{} is of the wrong kind", value->Dump()));
        }
        return value && (value->*is)();
    }

    void RequireText(std::string_view member) const {
        if (Require(member, &Json::IsText) && record.fields[member].AsText().empty()) {
            Report(member, "is empty");
        }
    }

    // An absent member passes. The kind ends the message: a stackable of 1 gives "1 is not true or
    // false".
    void Optional(std::string_view member, bool (Json::*is)() const, std::string_view kind) const {
        const Json* value = record.fields.Find(member);
        if (value && !(value->*is)()) {
            Report(member, fmt::format("{} is not {}", value->Dump(), kind));
        }
    }

    // Matching is exact: a material whose kind is "floor" is told that it is none of Wall, Floor,
    // Shelves.
    void OneOf(std::string_view member, std::initializer_list<std::string_view> names) const {
        if (Require(member, &Json::IsText) &&
            std::ranges::count(names, record.fields[member].AsText()) == 0) {
            Report(member, fmt::format("\"{}\" is none of {}", record.fields[member].AsText(),
                                       fmt::join(names, ", ")));
        }
    }

    template <engine::NamedEnum E>
    void Named(std::string_view member, bool required) const {
        if (!required && !record.fields.Find(member)) {
            return;
        }
        if (Require(member, &Json::IsText) && !engine::ParseEnum<E>(record.fields[member].AsText())) {
            Report(member,
                   fmt::format("\"{}\" is not a {}", record.fields[member].AsText(), EnumInfoOf(E{}).Name()));
        }
    }

    void CheckSize() const {
        const Json& size = record.fields["size"];
        // The tests run from left to right, so the items are counted only in an array. [2, 1]
        // passes, while [2], [2, 0] and [2, 1.5] get one report for the whole size.
        const bool sound = size.IsArray() && size.Items().size() == 2 &&
                           std::ranges::all_of(size.Items(), [](const Json& cells) {
                               return cells.GetKind() == Json::Kind::Integer && cells.AsInt() > 0;
                           });
        if (!sound) {
            Report("size", fmt::format("{} is not two whole numbers of cells", size.Dump()));
        }
    }

    // Goes by the members that the record has, so a misspelt optional one is caught: Optional
    // takes "stackble" for an absent stackable, but this list does not hold it.
    void Known(std::initializer_list<std::string_view> members) const {
        for (const auto& member : record.fields.Members()) {
            if (std::ranges::count(members, member.key) == 0) {
                Report(member.key, "is not a member of a record here");
            }
        }
    }

    const FurnitureRecord& record;
};

const engine::ValidationRule recordsAreSound("furniture records", [](engine::Problems&) {
    // Walks Written rather than All, which leaves out records without a name or with a repeated
    // id, though their members need checking too.
    for (const engine::Json* set : FurnitureRecord::Sets()) {
        for (const FurnitureRecord& record : FurnitureRecord::Written(*set)) {
            record.CheckMembers();
        }
    }
});

} // namespace

void FurnitureRecord::CheckMembers() const {
    RecordCheck(*this).Check();
}

} // namespace trovelle
