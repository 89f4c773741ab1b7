#pragma once

#include "game/Common.hpp"
#include "game/core/save/SavedRecord.hpp"

namespace trovelle {

/// Remembers which features the player has looked at, for the badges on their buttons.
class PassiveTutorialManager : public Component {
public:
    struct PassiveTutorialData {
        std::string tutorialId;
        bool hasSeen = false;

        DESCRIBED(PassiveTutorialData);
    };

    struct UserTutorialData {
        std::vector<PassiveTutorialData> tutorialsDatas;

        DESCRIBED(UserTutorialData);
    };

    /// Makes the badges of that feature look again.
    static inline Global<Event<const std::string&>> onSeenBandage;

    /// Saves that, and updates the badges. Does nothing in a scene without the manager.
    static void MarkSeen(std::string_view id, bool seen);

    // Both log an error for an unknown id, which counts as unseen.
    bool HasSeen(std::string_view id);
    void TogglePassiveSeen(std::string_view id, bool seen);

private:
    // Other managers mark features as they wake.
    int WakeOrder() const override { return -500; }
    void Awake() override;
    PassiveTutorialData* GetPassiveTutorialData(std::string_view id);

    SavedRecord<UserTutorialData> tutorialDataVar;
    UserTutorialData tutorialEntries;

    DESCRIBED(PassiveTutorialManager);
};

} // namespace trovelle
