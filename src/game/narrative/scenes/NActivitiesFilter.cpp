/*
 * Chooses which activities a scene shows. The constructor collects the forced activities; then
 * AutomaticFilter narrows the scene's own activities step by step, or Filter rechecks a set that
 * is already present. The steps share `candidates`, which they shrink or reorder, and `removed`,
 * which gathers what they drop. TakeOut also records each step's outcome in a global map that
 * GetFilterResult reads. Order matters: forced activities must stand first before clashes are
 * settled, and missing characters are filled in last.
 */
#include "game/narrative/scenes/NActivitiesFilter.hpp"

#include "engine/base/OrderedMap.hpp"
#include "engine/base/Text.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/catalogue/NCharacterActivityData.hpp"
#include "game/narrative/state/ActivitySeed.hpp"

namespace trovelle {
namespace {

// Shared by all filters, so a later run overwrites the entry of the same step. A step that is
// skipped writes nothing, and its entry may stem from an earlier run.
Global<std::map<NActivitiesFilter::FilterType, NActivitiesFilter::FilteredActivitiesResult>> filterResults;

void AddOnce(Activities& list, Ref<NActivityData> activity) {
    if (!Includes(list, activity)) {
        list.push_back(activity);
    }
}

// Two activities may bring the same one along, which must still appear only once.
void AddWithLinked(Activities& list, Ref<NActivityData> activity) {
    AddOnce(list, activity);
    for (const auto& linked : activity->ExclusionDependencies().overwrittenActivities) {
        AddOnce(list, linked);
    }
}

// False for an activity that is not a character activity, so such activities never clash over
// characters.
bool SharesCharacter(Ref<NActivityData> activity, const Activities& others) {
    const auto own = AsCharacterActivity(activity);
    return own && std::ranges::any_of(others, [&](const auto& each) {
               const auto other = AsCharacterActivity(each);
               return other && own->HasAnyCharacter(other->Characters());
           });
}

// The multiset sorts the names, so casts listed as "Bo, Al" and "Al, Bo" both give "Al,Bo".
std::string CharacterKey(const NCharacterActivityData& activity) {
    std::multiset<std::string> names;
    for (const auto& character : activity.Characters()) {
        names.insert(character->NameText());
    }
    return engine::Join(names, ",");
}

template <class Predicate>
Activities Where(const Activities& activities, Predicate wanted) {
    Activities found;
    std::ranges::copy_if(activities, std::back_inserter(found), wanted);
    return found;
}

} // namespace

// Null if the step has no entry. The pointer refers into the shared map, so its contents change
// when that step is recorded again.
const NActivitiesFilter::FilteredActivitiesResult* NActivitiesFilter::GetFilterResult(FilterType step) {
    const auto found = filterResults->find(step);
    return found == filterResults->end() ? nullptr : &found->second;
}

// The given ids are forced before the scene's priority activities, so they come first in the list.
// Ids that the database does not know are skipped.
NActivitiesFilter::NActivitiesFilter(Ref<NSceneData> scene, std::vector<int> overwrittenIds,
                                     bool checkUnlockedItems)
    : sceneData(scene), overwrittenActivitiesIds(std::move(overwrittenIds)) {
    for (const int id : overwrittenActivitiesIds) {
        const auto activity = NActivityDatabase::GetActivityById(id);
        // Of the rules, just the items can hold back a given id, and then only on request.
        if (activity && (!checkUnlockedItems || activity->ExclusionDependencies().IsUnlockedBasedOnItems())) {
            Force(activity);
        }
    }
    for (const int id : scene->RuntimeData().Data().priorityActivities) {
        const auto activity = NActivityDatabase::GetActivityById(id);
        const auto* rules = activity ? &activity->ExclusionDependencies() : nullptr;
        // A priority activity is forced even while locked, unless it is marked
        // prioritizeWhenAppearDateChange; then it must be unlocked too.
        if (rules && (rules->IsUnlocked() || !rules->prioritizeWhenAppearDateChange)) {
            Force(activity);
        }
    }
}

void NActivitiesFilter::Force(Ref<NActivityData> activity) {
    // An activity that is already listed, even as another's link, is skipped together with its own
    // links.
    if (!Includes(overwrittenActivities, activity)) {
        AddWithLinked(overwrittenActivities, activity);
    }
}

Activities NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
    const Activities all = sceneData->Activities();
    if (all.empty()) {
        Log::Error("No Activities to show, make sure the activities are properly loaded the for Scene {}",
                   sceneData->DataName());
        return {};
    }
    // When skipped, `candidates` is not filled from the scene, and the forced activities enter at
    // the shuffle.
    if (!onlyLoadOverwrittenActivities) {
        candidates =
            Where(all, [](const auto& activity) { return activity->ExclusionDependencies().IsUnlocked(); });
        TakeOut(FilterType::Unlocked);
    }
    // A tutorial's choice replaces the whole selection, so none of the later steps run.
    if (const auto tutorial = FilterCandidatesByTutorialActivities()) {
        Finish();
        return *tutorial;
    }
    FilterCandidatesByPrioritizedActivitiesFromDate();
    FilterCandidatesByShowProbability();
    FilterCandidatesByCharacterGroupType();
    // Must come before the next two steps: they favour earlier candidates, so the shuffled order
    // decides who wins.
    ShuffleCandidates();
    FilterCandidatesBySameCharacters();
    FilterCandidatesByShowableCandidates();
    VerifyRequiredCharacters();
    return Finish().candidates;
}

// Keeps the order of `present` behind the forced activities, with no shuffle and no chance draw.
// It also gathers no backup activities for VerifyRequiredCharacters.
NActivitiesFilter::FilteredActivitiesResult NActivitiesFilter::Filter(const Activities& present) {
    candidates = overwrittenActivities;
    for (const auto& activity : present) {
        if (!Includes(candidates, activity)) {
            candidates.push_back(activity);
        } else if (std::ranges::count(overwrittenActivitiesIds, activity->Id()) > 0) {
            // With id 7 forced and 7 and 8 present, `candidates` becomes 7, 8 and `removed` gets
            // 7: the present 7 counts as replaced by the forced one.
            removed.push_back(activity);
        }
    }
    FilterCandidatesBySameCharacters();
    FilterCandidatesByShowableCandidates();
    VerifyRequiredCharacters();
    return Finish();
}

std::optional<Activities> NActivitiesFilter::FilterCandidatesByTutorialActivities() {
    // Without a forced activity, tutorial members are not looked at, even those of the candidates.
    if (overwrittenActivities.empty()) {
        return std::nullopt;
    }
    // Forced activities are asked first, and the first one with an active tutorial member decides.
    for (const Activities* list : {&overwrittenActivities, &candidates}) {
        for (const auto& activity : *list) {
            if (auto shown = activity->ExclusionDependencies().CheckForTutorialMembers()) {
                // The activity that owns the member leads the list, followed by the member's
                // activities.
                shown->insert(shown->begin(), activity);
                TakeOut(FilterType::Tutorial);
                return shown;
            }
        }
    }
    return std::nullopt;
}

// Prioritized activities do not push each other out here, even if they share a character; that is
// left to the same-characters step.
void NActivitiesFilter::FilterCandidatesByPrioritizedActivitiesFromDate() {
    const Activities prioritized = Where(candidates, [](const auto& activity) {
        return AsCharacterActivity(activity) &&
               activity->ExclusionDependencies().prioritizeWhenDateModifierIsInRange;
    });
    if (!prioritized.empty()) {
        TakeOut(FilterType::PrioritizedByDate, Where(candidates, [&](const auto& activity) {
                    return !Includes(prioritized, activity) && SharesCharacter(activity, prioritized);
                }));
    }
}

void NActivitiesFilter::FilterCandidatesByShowProbability() {
    TakeOut(FilterType::ShowProbability, Where(candidates, [](const auto& activity) {
                const auto& rules = activity->ExclusionDependencies();
                // With a showProbability of 30 the limit is 70: a value of 0.65 gives 65 and the
                // activity goes, 0.75 gives 75 and it stays. At 0, any value up to 1 removes it.
                return !rules.alwaysShow &&
                       static_cast<float>(ActivitySeed::Block().Value()) * 100 <= 100 - rules.showProbability;
            }));
}

// Leaves one activity for each exact cast, so that a cast with many activities is no likelier to
// be drawn in the shuffle.
void NActivitiesFilter::FilterCandidatesByCharacterGroupType() {
    engine::OrderedMap<std::string, Activities> groups;
    for (const auto& candidate : candidates) {
        if (const auto activity = AsCharacterActivity(candidate); activity && activity->HasCharacters()) {
            if (activity->CanBeBackupCharacter()) {
                // Collected before the groups are thinned, so an activity dropped below can still
                // return as a backup.
                backupCharacterActivities.push_back(activity);
            }
            groups[CharacterKey(*activity)].push_back(activity);
        }
    }
    if (groups.empty()) {
        return;
    }
    for (const auto& forced : overwrittenActivities) {
        if (const auto activity = AsCharacterActivity(forced)) {
            // A forced activity takes over the group of its cast. With one member, the group drops
            // nothing here; the candidates it displaced lose to the forced one in the
            // same-characters step.
            groups[CharacterKey(*activity)] = {forced};
        }
    }
    Activities out;
    for (auto& [key, group] : groups) {
        if (group.size() > 1) {
            // The drawn activity leaves the group and so survives, while the rest go out: of
            // three, two are removed.
            group.erase(group.begin() + ActivitySeed::Block().Range(0, std::ssize(group)));
            out.insert(out.end(), group.begin(), group.end());
        }
    }
    TakeOut(FilterType::CharacterGroupType, out);
}

void NActivitiesFilter::ShuffleCandidates() {
    // Restarts the list with the forced activities in front and draws the old candidates in behind
    // them.
    Activities pool = std::exchange(candidates, overwrittenActivities);
    while (!pool.empty()) {
        const auto drawn = pool.begin() + ActivitySeed::Block().Range(0, std::ssize(pool));
        if (!Includes(candidates, *drawn)) {
            // Links follow right behind the drawn activity, even if they were not candidates. With
            // F forced, and B drawn before A and bringing L, the order is F, B, L, A.
            AddWithLinked(candidates, *drawn);
        }
        pool.erase(drawn);
    }
    TakeOut(FilterType::Shuffle);
}

// The forced activities stand first, so they win every clash.
void NActivitiesFilter::FilterCandidatesBySameCharacters() {
    Activities accepted;
    Activities out;
    for (const auto& activity : candidates) {
        if (SharesCharacter(activity, accepted)) {
            // A rejected activity takes its links out too, including any that were accepted before
            // it.
            AddWithLinked(out, activity);
        } else {
            accepted.push_back(activity);
        }
    }
    TakeOut(FilterType::SameCharacters, out);
}

// Goes through the candidates in order, carrying along what must appear (`required`) and what may
// not (`excluded`). An earlier activity's exclusions thus bar later ones, and those that need
// them.
void NActivitiesFilter::FilterCandidatesByShowableCandidates() {
    Activities required = overwrittenActivities;
    Activities excluded;
    Activities out;
    for (const auto& activity : candidates) {
        const auto& rules = activity->ExclusionDependencies();
        Activities pulledIn;
        const bool hasCompany =
            Includes(required, activity) || rules.CheckRequiredActivities(candidates, excluded, pulledIn);
        // The activity itself is not added to `required`, so a later candidate may still shut it
        // out. Forced activities and pulled-in companions are protected from that.
        std::erase(pulledIn, activity);
        pulledIn.insert(pulledIn.begin(), required.begin(), required.end());
        // CheckExcludedActivities runs only when the needs are met; otherwise nullopt sends the
        // activity to the else branch.
        const auto shutOut = hasCompany ? rules.CheckExcludedActivities(candidates, pulledIn) : std::nullopt;
        if (shutOut) {
            excluded.insert(excluded.end(), shutOut->begin(), shutOut->end());
            // Committed only on success. A failed activity leaves both `required` and `excluded`
            // as they were.
            required = pulledIn;
        } else {
            AddWithLinked(out, activity);
        }
    }
    // Needed for activities that had passed before a later one excluded them.
    for (const auto& activity : excluded) {
        AddWithLinked(out, activity);
    }
    TakeOut(FilterType::Showable, out);
}

void NActivitiesFilter::VerifyRequiredCharacters() {
    for (const auto& character : sceneData->Exclusions().vipCharacters) {
        const auto showsThem = [&](const auto& each) {
            const auto activity = AsCharacterActivity(each);
            return activity && activity->HasCharacter(character);
        };
        // The null test must come first, as it keeps showsThem from being run for an empty entry.
        if (!character || std::ranges::any_of(candidates, showsThem)) {
            continue;
        }
        if (const Activities backups = Where(backupCharacterActivities, showsThem); !backups.empty()) {
            // Added at once, so a backup that shows two of the required characters also settles
            // the second.
            candidates.push_back(engine::Random::Pick(backups));
        } else {
            Log::Error("There's no backup activity with {} as character", character->NameText());
        }
    }
    TakeOut(FilterType::RequiredCharacters);
}

// Records the outcome even if `out` is empty, which the shuffle relies on. `removed` may list an
// activity twice, or one that was never a candidate, because links are included in `out`.
void NActivitiesFilter::TakeOut(FilterType step, const Activities& out) {
    std::erase_if(candidates, [&](const auto& activity) { return Includes(out, activity); });
    removed.insert(removed.end(), out.begin(), out.end());
    (*filterResults)[step] = {candidates, out};
}

// Stores the end state under FullResult, with the removals of the whole run instead of a single
// step.
NActivitiesFilter::FilteredActivitiesResult NActivitiesFilter::Finish() {
    return (*filterResults)[FilterType::FullResult] = {candidates, removed};
}

} // namespace trovelle
