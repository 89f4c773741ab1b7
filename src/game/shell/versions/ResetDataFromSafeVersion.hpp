#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Wipes the device's data, once, when it was written by a version too old to be trusted.
class ResetDataFromSafeVersion : public Component {
public:
    static constexpr std::string_view SAFEGAMEVERSION = "0.12.0";

    static bool IsVersionLower(std::string_view saved, std::string_view safe);
    /// Whether a saved list, restored, would be wiped at the next start: it holds nothing, or no version that
    /// is kept. False for a text that is no list, which is not restored anyway.
    static bool WouldWipe(const std::string& backup);

private:
    // Before anything reads the save or the consent.
    int WakeOrder() const override { return -1000; }
    void Awake() override;

    DESCRIBED(ResetDataFromSafeVersion);
};

} // namespace trovelle
