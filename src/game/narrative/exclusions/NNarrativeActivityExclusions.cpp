/*
 * Works out how an activity depends on other activities and on tutorial progress.
 * NActivitiesFilter first asks CheckRequiredActivities which companions an activity pulls in, then
 * passes those to CheckExcludedActivities to learn which candidates it shuts out. Both reach other
 * activities' rules through ExclusionDependencies. The mark for a recently changed appear date is
 * kept in NActivitiesAppearDates under the activity's id, not in the rules.
 */
#include "game/narrative/exclusions/NNarrativeActivityExclusions.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/narrative/state/NActivitiesAppearDates.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {

DESCRIBE(NTutorialActivityMember) {
    type.Field("activities", &NTutorialActivityMember::activities);
    type.Field("tutorialKey", &NTutorialActivityMember::tutorialKey);
    type.Field("executionType", &NTutorialActivityMember::executionType);
}

DESCRIBE(NNarrativeActivityExclusions, NActivityExclusions) {
    using Rules = NNarrativeActivityExclusions;
    type.Field("alwaysShow", &Rules::alwaysShow);
    type.Field("showProbability", &Rules::showProbability);
    type.Field("prioritizeWhenAppearDateChange", &Rules::prioritizeWhenAppearDateChange);
    type.Field("priorityRemoveTrigger", &Rules::priorityRemoveTrigger);
    type.Field("appearMode", &Rules::appearMode);
    type.Field("tutorialMembers", &Rules::tutorialMembers);
    type.Field("overwrittenActivities", &Rules::overwrittenActivities);
    type.Field("excludedActivities", &Rules::excludedActivities);
    type.Field("requiredActivities", &Rules::requiredActivities);
    type.Field("optionalRequiredActivities", &Rules::optionalRequiredActivities);
}

bool Includes(const Activities& activities, Ref<NActivityData> activity) {
    return std::ranges::find(activities, activity) != activities.end();
}

// Each half is waived for the type that does not ask for it: Triggered skips the finished test,
// Finished skips the triggered test, and TriggeredAndFinished needs both.
bool NTutorialActivityMember::GetState() const {
    using Type = NTutorialActivityMemberExecutionType;
    return (executionType == Type::Triggered || TutorialManager::Finished(tutorialKey)) &&
           (executionType == Type::Finished || TutorialManager::Triggered(tutorialKey));
}

bool NNarrativeActivityExclusions::AppearDateRecentlyChanged() const {
    return NActivitiesAppearDates::GetRecentlyChangedState(activityData->Id());
}

void NNarrativeActivityExclusions::SetAppearDateRecentlyChanged(bool state) const {
    NActivitiesAppearDates::SetRecentlyChangedState(activityData->Id(), state);
}

// The order of tutorialMembers matters, as later members in their state are ignored. An active
// member with no activities still gives an empty list, not nullopt.
std::optional<Activities> NNarrativeActivityExclusions::CheckForTutorialMembers() const {
    const auto active = std::ranges::find_if(tutorialMembers, &NTutorialActivityMember::GetState);
    return active == tutorialMembers.end() ? std::nullopt : std::optional(active->activities);
}

// Walks the requirements recursively. On false, `allRequired` may already hold this activity and
// some companions, so the caller must discard it.
bool NNarrativeActivityExclusions::CheckRequiredActivities(const Activities& candidates,
                                                           const Activities& excluded,
                                                           Activities& allRequired) const {
    if (Includes(excluded, activityData)) {
        return false;
    }
    // Added before the recursion so that circular needs end: if A and B require each other, B
    // finds A already in the list and both can come.
    allRequired.push_back(activityData);
    // What an activity pulls in only counts if all of it can come.
    const auto pullIn = [&](Ref<NActivityData> other) {
        // Each attempt works on a copy, so a companion that fails halfway leaves none of its own
        // companions behind.
        Activities attempt = allRequired;
        const bool comes =
            Includes(attempt, other) ||
            (Includes(candidates, other) &&
             other->ExclusionDependencies().CheckRequiredActivities(candidates, excluded, attempt));
        if (comes) {
            allRequired = std::move(attempt);
        }
        return comes;
    };
    // Every required activity is pulled in, but any_of stops at the first optional one that can
    // come, so at most one is added by this call, and their order sets the preference.
    return std::ranges::all_of(requiredActivities, pullIn) &&
           (optionalRequiredActivities.empty() || std::ranges::any_of(optionalRequiredActivities, pullIn));
}

// An empty list means that it clashes with nothing here, while nullopt means that the activity
// itself cannot be shown.
std::optional<Activities> NNarrativeActivityExclusions::CheckExcludedActivities(
    const Activities& candidates, const Activities& required) const {
    Activities shutOut = excludedActivities;
    // Exclusions of direct required companions count as its own. Those of optional companions, or
    // of companions' companions, are not gathered.
    for (const auto& companion : requiredActivities) {
        std::ranges::copy(companion->ExclusionDependencies().excludedActivities, std::back_inserter(shutOut));
    }
    if (std::ranges::any_of(shutOut, [&](const auto& activity) { return Includes(required, activity); })) {
        return std::nullopt;
    }
    // Done after the clash test, because a required activity need not be among the candidates and
    // would otherwise slip past it.
    std::erase_if(shutOut, [&](const auto& activity) { return !Includes(candidates, activity); });
    return shutOut;
}

} // namespace trovelle
