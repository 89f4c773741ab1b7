#pragma once

#include "game/Common.hpp"

/// The question whether advert providers may use the player's data. Its answer is kept in the preferences.
namespace trovelle::ConsentForm {

enum class Status { NotRequired, Required, Obtained };

/// By the device's time zone.
bool IsInEurope();
Status ConsentStatus();
/// Asks, if the player has to be asked and has not answered yet, and waits for the answer.
Task<> Gather();
/// Lets the player answer anew.
void ShowPrivacyOptions();
std::string PrivacyPolicyUrl();

} // namespace trovelle::ConsentForm
