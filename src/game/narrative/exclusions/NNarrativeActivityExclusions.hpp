#pragma once

#include <optional>

#include "game/narrative/exclusions/NActivityExclusions.hpp"
#include "game/tutorials/blocks/TutorialKeys.hpp"

namespace trovelle {

using Activities = std::vector<Ref<NActivityData>>;

/// When the mark on a recently changed appear date is cleared.
NAMED_ENUM(ActivityPriorityRemoveTrigger, Appearing, Interaction, DoNotRemove = 10);
NAMED_ENUM(ActivityAppearMode, Default, OnlyShowThis);
NAMED_ENUM(NTutorialActivityMemberExecutionType, Finished, Triggered, TriggeredAndFinished);

/// Activities that a tutorial step forces while it is in a certain state.
struct NTutorialActivityMember {
    bool GetState() const;

    Activities activities;
    TutorialKeys tutorialKey = TutorialKeys::None;
    NTutorialActivityMemberExecutionType executionType =
        NTutorialActivityMemberExecutionType::TriggeredAndFinished;

    DESCRIBED(NTutorialActivityMember);
};

/// An activity's rules, with those on its chance and on the company that it keeps.
struct NNarrativeActivityExclusions : NActivityExclusions {
    bool HasActivityExclusions() const { return !excludedActivities.empty() || !requiredActivities.empty(); }
    bool AppearDateRecentlyChanged() const;
    void SetAppearDateRecentlyChanged(bool state) const;

    /// The activities of the first member whose tutorial step is in its state.
    std::optional<Activities> CheckForTutorialMembers() const;
    /// Whether all that it needs can appear. It and what it pulls in are added to `allRequired`.
    bool CheckRequiredActivities(const Activities& candidates, const Activities& excluded,
                                 Activities& allRequired) const;
    /// The candidates that it shuts out; none when it would shut out a required one.
    std::optional<Activities> CheckExcludedActivities(const Activities& candidates,
                                                      const Activities& required) const;

    bool alwaysShow = true;
    /// In percent.
    int showProbability = 0;
    bool prioritizeWhenAppearDateChange = false;
    ActivityPriorityRemoveTrigger priorityRemoveTrigger = ActivityPriorityRemoveTrigger::Appearing;
    ActivityAppearMode appearMode = ActivityAppearMode::Default;
    std::vector<NTutorialActivityMember> tutorialMembers;
    /// It brings these along.
    Activities overwrittenActivities;
    Activities excludedActivities;
    Activities requiredActivities;
    /// At least one of these must appear with it.
    Activities optionalRequiredActivities;

    DESCRIBED(NNarrativeActivityExclusions);
};

bool Includes(const Activities& activities, Ref<NActivityData> activity);

} // namespace trovelle
