#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The privacy notice that players in Europe accept once. It has a layout for each way of holding the device.
class GDPRPopUp : public Component {
public:
    static constexpr std::string_view shownKey = "HasShownGDPR";

    bool IsGDPROn() const { return portrait->ActiveSelf() || landscape->ActiveSelf(); }
    void SetGDPRStatus(bool shown);
    void AcceptAndKill();

private:
    Ref<Node> portrait;
    Ref<Node> landscape;

    DESCRIBED(GDPRPopUp);
};

} // namespace trovelle
