#pragma once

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

} // namespace trovelle::CCPA
