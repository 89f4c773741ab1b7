#pragma once

#include "game/Common.hpp"
#include "game/core/save/UserVariableBase.hpp"

#include <vector>

namespace trovelle {

class VariableBase;

/// Wipes the device's data, once, when it was written by a version too old to be trusted.
class ResetDataFromSafeVersion : public Component {
public:
    static constexpr std::string_view SAFEGAMEVERSION = "0.12.0";

    static bool IsVersionLower(std::string_view saved, std::string_view safe);
    /// Whether a saved list, restored, would be wiped at the next start: it holds nothing, or no version that
    /// is kept. False for a text that is no list, which is not restored anyway.
    static bool WouldWipe(const std::string& backup);
    /// The same for a list as read, judged by the entries that restoring it would keep.
    static bool WouldWipe(const std::vector<UserVariableBase>& entries);
    /// Whether a save whose variable held the text would be wiped at the next start: the game's version,
    /// older than the safe one.
    static bool WouldWipeWith(const VariableBase& variable, std::string_view text);

private:
    // Before anything reads the save or the consent.
    int WakeOrder() const override { return -1000; }
    void Awake() override;

    DESCRIBED(ResetDataFromSafeVersion);
};

} // namespace trovelle
