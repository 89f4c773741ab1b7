#pragma once

#include "game/core/generic/Singleton.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

/// Notices that the device's clock was set back, and counts how often for the support mail.
class TimeTravelerController : public Singleton<TimeTravelerController> {
public:
    /// Such as "-(2)*"; empty when it never happened.
    static std::string Mark();

    std::string GetMarkString() const;
    void CompareDates();

private:
    void OnEnable() override;

    PersistentVariable<engine::DateTime> lastDate;
    /// One "*" for each time.
    PersistentVariable<std::string> timeTravelerMark;

    DESCRIBED(TimeTravelerController);
};

} // namespace trovelle
