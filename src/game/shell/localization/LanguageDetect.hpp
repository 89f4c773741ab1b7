#pragma once

#include <string>

/// The language that the device is set to.
namespace trovelle::LanguageDetect {

/// Such as "en-US"; only the language when the device names no country.
std::string GetISODevice();
/// The device's language when the game has it, or else "en".
std::string GetISODetected();

} // namespace trovelle::LanguageDetect
