/*
 * Commands and a condition that store, print and test the preferences. Storing picks the type from
 * the way the value is written, while printing and testing turn whatever is stored back into text
 * through ValueText. A comparison therefore meets the text that FormatValue makes, not the one
 * that was typed.
 */
#include "apps/driver/Command.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"

#include <fmt/format.h>

namespace driver {
namespace {

using namespace engine;

std::optional<std::string> ValueText(const std::string& key) {
    const auto found = Preferences::All().find(key);
    if (found == Preferences::All().end()) {
        return std::nullopt;
    }
    return std::visit([](const auto& value) { return FormatValue(value); }, found->second);
}

/// The value's looks choose its type: 1 is an integer, 1.0 a float, and "1" or anything else a text.
void SetPreference(Simulation&, Arguments& words) {
    const std::string key = words.Word("a key");
    // Asked before Rest takes the value, after which there is no next word to look at.
    const bool quoted = words.NextIsQuoted();
    const std::string value = words.Rest();
    if (const auto integer = ParseInt(value); integer && !quoted) {
        Preferences::SetInt(key, *integer);
    } else if (const auto real = ParseFloat(value); real && !quoted && Contains(value, ".")) {
        Preferences::SetFloat(key, *real);
    } else {
        Preferences::SetString(key, value);
    }
}

const Command set("set pref KEY VALUE", SetPreference, Boot::NotNeeded);

const Command print("print pref KEY", [](Simulation&, Arguments& words) {
    fmt::print("{}\n", ValueText(words.Word("a key")).value_or(""));
});

const Command printAll("print prefs", [](Simulation&, Arguments&) {
    for (const auto& [key, value] : Preferences::All()) {
        fmt::print("{} = {}\n", key, ValueText(key).value_or(""));
    }
});

const Condition preference("pref KEY = VALUE", [](Arguments& words) {
    const std::string key = words.Word("a key");
    // The key is looked up again at each check, so a later change is seen; a missing key gives no
    // value, not an empty text.
    return Condition::ReadComparison(words, [key] { return ValueText(key); });
});

} // namespace
} // namespace driver
