#include "engine/assets/Assets.hpp"
#include "game/NarrativeEngine/catalogue/CharacterActorActivityData.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Json;

/// The pose tags that content names, apart from the poses' own list of them.
struct TagsInUse {
    /// By furniture and by the spots of the town.
    std::set<std::string> offered;
    /// By neighbours' behaviours.
    std::set<std::string> asked;

    void Collect(const Json& json) {
        if (json.IsArray()) {
            std::ranges::for_each(json.Items(), [this](const Json& item) { Collect(item); });
        }
        if (!json.IsObject()) {
            return;
        }
        for (const auto& [key, value] : json.Members()) {
            if (key == "activityTag") {
                AddTo(asked, value);
            } else if (key == "activities" || key == "spawnableTags") {
                std::ranges::for_each(value.Items(), [this](const Json& tag) { AddTo(offered, tag); });
            } else {
                Collect(value);
            }
        }
    }

    static void AddTo(std::set<std::string>& tags, const Json& tag) {
        if (tag.IsText() &&
            engine::ParseEnum<ActivityTag>(tag.AsText()).value_or(ActivityTag::None) != ActivityTag::None) {
            tags.insert(tag.AsText());
        }
    }
};

TagsInUse CollectTagsInUse() {
    TagsInUse tags;
    for (const std::string& path : engine::Assets::ListDocuments("")) {
        tags.Collect(engine::Assets::Document(path));
    }
    for (const std::string& path : engine::Assets::List("")) {
        if (path != "activities/poses") {
            tags.Collect(engine::Assets::Document(path));
        }
    }
    return tags;
}

// A seated avatar saves its pose's name and reads it back as a tag, and the pose plays the state of that
// name: a pose without its activity or its state leaves a character standing, or stiff.
TEST(Content, EveryPoseInUseHasAnActivityAndAStateOfItsNameAndASpot) {
    const TagsInUse tags = CollectTagsInUse();
    ASSERT_FALSE(tags.offered.empty());
    const Json& states = engine::Assets::Document("dressing/DollAnimator")["states"];
    std::set<std::string> all = tags.offered;
    all.insert(tags.asked.begin(), tags.asked.end());
    for (const std::string& name : all) {
        const auto poses =
            ActivityTagsUtility::FindActivitiesWithTags({*engine::ParseEnum<ActivityTag>(name)});
        EXPECT_TRUE(std::ranges::any_of(poses, [&](const auto& pose) { return pose->DataName() == name; }))
            << "no activity " << name;
        EXPECT_TRUE(states.Find(name)) << "no state " << name;
    }
    for (const std::string& name : tags.asked) {
        EXPECT_TRUE(tags.offered.contains(name)) << "no spot offers " << name;
    }
}

} // namespace
} // namespace trovelle
