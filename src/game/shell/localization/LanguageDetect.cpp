/*
 * Reads the device's language and country, and checks the language against the codes that
 * Localization lists.
 */
#include "game/shell/localization/LanguageDetect.hpp"

#include "engine/device/Device.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle::LanguageDetect {

std::string GetISODevice() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    return device.country.empty() ? device.language : device.language + "-" + device.country;
}

std::string GetISODetected() {
    const std::string& language = engine::Device::Facts().language;
    for (const std::string& codes : Localization::LanguageCodes()) {
        // Each of a language's codes counts, and the device's own is returned: with "nb,no", a
        // device set to "no" gives "no", not "nb".
        if (std::ranges::count(engine::Split(codes, ','), language) > 0) {
            return language;
        }
    }
    return "en";
}

} // namespace trovelle::LanguageDetect
