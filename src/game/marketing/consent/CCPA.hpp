#pragma once

#include <string>
#include <string_view>

/// What the player has said about age and the use of their data. It is read from the preferences every time.
namespace trovelle::CCPA {

inline constexpr std::string_view playerAgeKey = "PlayerAge";
inline constexpr int adultAge = 16;

/// Under age, or opted out: the one question that every service asks before it collects or shows anything.
/// Until an age is stored the player counts as an adult.
bool isMinor();
bool isGDPR();
bool isCCPA();
bool isGDPRorCCPAOut();

void GDPROptOut(bool optedOut);
void CCPAOptOut(bool optedOut);
/// Brings the engine's own analytics in line with the opt-outs.
void SetEngineAnalytics();

/// What the game says as it applies an opt-out: the choice is on the disk and the game closes, or the disk
/// refused it; and the button that answers either.
struct ClosingTexts {
    std::string closing;
    std::string unsaved;
    std::string ok;
};
/// Services that have started cannot be stopped, so an opt-out takes hold at the next start. The game says so
/// and closes only once the choice is on the disk: a choice that the disk refused would be lost with the
/// quit, so on a full disk the game stays open and says that the choice is not saved yet. `quit` closes the
/// game once the message is answered.
void CloseOnceSaved(const ClosingTexts& texts, void (*quit)());

} // namespace trovelle::CCPA
