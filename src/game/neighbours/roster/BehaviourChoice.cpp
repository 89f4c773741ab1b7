/*
 * Chooses what a neighbour does, either by a weighted draw or by name. Both draws start from
 * AllBehaviours, drop what CanDoActivity refuses for this neighbour and hand the rest to
 * DrawByWeight, which gets its odds from SetWeights. If nothing is left they log it and return
 * null before drawing. The lookup by name applies neither the check nor the weights.
 */
#include "engine/base/Random.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

constexpr std::string_view noBehaviours = "FAIL TO OBTAIN BEHAVIOURS RETURNIG NULL ACTIVITY ";

const ActivitiesBehaviour* DrawByWeight(const NeighborData::Behaviours& candidates) {
    return candidates[engine::Random::Pick(NeighborData::SetWeights(candidates))];
}

// Only the first random task is tested. Story behaviours and those without a random task never
// count as repeats.
bool RepeatsARecentTask(const ActivitiesBehaviour* behaviour) {
    return behaviour->behaviourType != BehaviourType::Story && !behaviour->randomTask.empty() &&
           !MirelGameManager::NeighborTaskManager()->CanGenerateTypeTask(
               behaviour->randomTask.front().taskID);
}

} // namespace

NeighborData::Behaviours NeighborData::AllBehaviours() const {
    Behaviours all;
    for (const ActivitiesBehaviour& own : behaviours) {
        all.push_back(&own);
    }
    for (const auto& personality : personalities) {
        for (const ActivitiesBehaviour& shared : personality->behaviours) {
            all.push_back(&shared);
        }
    }
    return all;
}

// Priorities 0, 2 and -3 give 0, 1, 1, 1, 2, so the second candidate has three chances in five. A
// negative priority counts as 0, which keeps every candidate in the draw.
std::vector<int> NeighborData::SetWeights(const Behaviours& candidates) {
    std::vector<int> weights;
    for (int index = 0; const ActivitiesBehaviour* candidate : candidates) {
        weights.insert(weights.end(), 1 + std::max(0, candidate->priority), index++);
    }
    return weights;
}

const ActivitiesBehaviour* NeighborData::GetBehaviour() const {
    Behaviours candidates = AllBehaviours();
    std::erase_if(candidates, [this](auto* each) { return !each->CanDoActivity(*this); });
    if (candidates.empty()) {
        Log::Error("{}{}", noBehaviours, characterName);
        return nullptr;
    }
    return DrawByWeight(candidates);
}

const ActivitiesBehaviour* NeighborData::GetRandomBehaviourFromType(BehaviourType type, bool exclude) const {
    Behaviours candidates = AllBehaviours();
    std::erase_if(candidates, [&](auto* each) {
        // With exclude false this drops the other types, with exclude true the type itself.
        return (each->behaviourType == type) == exclude || !each->CanDoActivity(*this);
    });
    if (candidates.empty()) {
        Log::Warning("{}{}", noBehaviours, characterName);
        return nullptr;
    }
    // Asking for Task, or for anything but Random, prefers fresh tasks. If every candidate is a
    // repeat they all stay, since DrawByWeight needs at least one.
    const bool wantsTask = type == (exclude ? BehaviourType::Random : BehaviourType::Task);
    if (wantsTask && !std::ranges::all_of(candidates, RepeatsARecentTask)) {
        std::erase_if(candidates, RepeatsARecentTask);
    }
    return DrawByWeight(candidates);
}

const ActivitiesBehaviour* NeighborData::GetBehaviourFromID(const std::string& name) const {
    const Behaviours all = AllBehaviours();
    if (all.empty()) {
        Log::Error("{}{}", noBehaviours, characterName);
    }
    // The first match wins, so a neighbour's own behaviour hides a shared one of the same name.
    const auto found = std::ranges::find(all, name, &ActivitiesBehaviour::Name);
    return found == all.end() ? nullptr : *found;
}

} // namespace trovelle
