/*
 * Keeps the daily quests on the pass screen filled and drawn. While enabled, the component repeats
 * one step every half second: ask ProgressPassManager to refill the quests, then show the active
 * ones in the displays.
 */
#include "engine/Describe.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/pass/QuestDisplay.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/TimersManager.hpp"

namespace trovelle {
namespace {

constexpr float tickSeconds = 0.5f;

} // namespace

/// The pass screen's section for the daily quests. A claimed one is replaced at the next tick.
class DailyQuests : public Component {
    void OnEnable() override {
        // Runs once by hand so that the section is right when it opens, not only after the first
        // interval.
        UpdateTimer();
        TimersManager::SetLoopableTimer(tickSeconds, {this, &DailyQuests::UpdateTimer});
    }

    void OnDisable() override { TimersManager::ClearTimer({this, &DailyQuests::UpdateTimer}); }

    void UpdateTimer() {
        // The number of displays sets how many quests are asked for. Refilling comes first, so
        // that a replacement is drawn in the same tick.
        MirelGameManager::ProgressPassManager()->RefillDailyQuests(static_cast<int>(questDisplays.size()));
        DisplayQuests();
    }

    void DisplayQuests() const {
        const auto quests = MirelGameManager::QuestManager()->GetAllRepeatableActiveQuests();
        for (size_t i = 0; i < questDisplays.size(); ++i) {
            // Displays beyond the number of active quests are hidden: with 3 displays and 2
            // quests, the third goes dark.
            questDisplays[i]->SetActive(i < quests.size());
            if (i < quests.size()) {
                questDisplays[i]->Setup(quests[i], false, 0);
            }
        }
    }

    std::vector<Ref<QuestDisplay>> questDisplays;

    DESCRIBED(DailyQuests);
};

DESCRIBE(DailyQuests, Component) {
    type.Field("questDisplays", &DailyQuests::questDisplays).Required();
}

} // namespace trovelle
