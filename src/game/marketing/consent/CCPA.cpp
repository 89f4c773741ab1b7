/*
 * Stores the opt-outs and answers the consent questions from the preferences without a cache, so a
 * change counts from the next call on.
 */
#include "game/marketing/consent/CCPA.hpp"

#include "engine/device/Preferences.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "services/analytics/AnalyticsLog.hpp"

namespace trovelle::CCPA {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view gdprKey = "GDPROut";
constexpr std::string_view ccpaKey = "CCPAOut";
// Any value from `adultAge` up would do here; it only has to make a player without a stored age
// pass as an adult.
constexpr int ageUntilAsked = 99;

void StoreOptOut(std::string_view key, bool optedOut) {
    Preferences::SetInt(key, optedOut ? 1 : 0);
    // Has to follow the write, because it reads both opt-outs back from the preferences.
    SetEngineAnalytics();
}

} // namespace

bool isMinor() {
    // An opt-out alone is enough: a player of 30 who opted out is treated as a minor.
    return Preferences::GetInt(playerAgeKey, ageUntilAsked) < adultAge || isGDPRorCCPAOut();
}

bool isGDPR() {
    return Preferences::GetInt(gdprKey) != 0;
}

bool isCCPA() {
    return Preferences::GetInt(ccpaKey) != 0;
}

bool isGDPRorCCPAOut() {
    return isGDPR() || isCCPA();
}

void GDPROptOut(bool optedOut) {
    StoreOptOut(gdprKey, optedOut);
}

void CCPAOptOut(bool optedOut) {
    StoreOptOut(ccpaKey, optedOut);
}

void SetEngineAnalytics() {
    services::AnalyticsLog::SetEngineAnalyticsEnabled(!isGDPRorCCPAOut());
}

void CloseOnceSaved(const ClosingTexts& texts, void (*quit)()) {
    if (!Preferences::Flush()) {
        engine::Dialogs::Show("", texts.unsaved, {texts.ok});
        return;
    }
    // The lambda holds only a plain function pointer, so the callback needs no owner that outlives
    // the dialog. The button's index is ignored, as there is just one.
    engine::Dialogs::Show("", texts.closing, {texts.ok},
                          engine::Callback<int>::Unowned([quit](int) { quit(); }),
                          engine::Dialogs::Answer::Required);
}

} // namespace trovelle::CCPA
