/*
 * Shows one of two nodes according to the screen's proportions when asked, and on acceptance
 * stores 1 under shownKey and hides both.
 */
#include "game/marketing/consent/GDPRPopUp.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Screen.hpp"

namespace trovelle {

DESCRIBE(GDPRPopUp, Component) {
    type.Field("portrait", &GDPRPopUp::portrait).Required();
    type.Field("landscape", &GDPRPopUp::landscape).Required();
    type.Method("AcceptAndKill", &GDPRPopUp::AcceptAndKill);
}

void GDPRPopUp::SetGDPRStatus(bool shown) {
    const bool isWide = engine::Screen::Size().x > engine::Screen::Size().y;
    // Both nodes are set on every call, so the unused layout is switched off; a square screen gets
    // portrait.
    landscape->SetActive(shown && isWide);
    portrait->SetActive(shown && !isWide);
}

void GDPRPopUp::AcceptAndKill() {
    engine::Preferences::SetInt(shownKey, 1);
    SetGDPRStatus(false);
}

} // namespace trovelle
