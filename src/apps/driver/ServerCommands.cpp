// What a tester reads off a letter or the screen and types in later: keys that the game's own server mails,
// and the ids that it gives.

#include "apps/driver/Command.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"

#include <algorithm>

namespace driver {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// It outlasts a restart and a reinstall, as a note on paper would.
std::string kept;

void Type(Simulation& game, const std::string& text) {
    game.Send({.kind = WindowEvent::Kind::Text, .text = text});
    game.Step();
}

/// The last word of the letter that the game's own server left last.
std::string MailedKey() {
    const fs::path outbox = Device::DataFolder() / "server/outbox";
    std::error_code error;
    std::vector<fs::path> letters;
    for (const fs::directory_entry& entry : fs::directory_iterator(outbox, error)) {
        letters.push_back(entry.path());
    }
    const auto newest = std::ranges::max_element(letters, {}, [](const fs::path& letter) {
        std::error_code ignored;
        return fs::last_write_time(letter, ignored);
    });
    const auto text = newest == letters.end() ? std::nullopt : ReadFile(*newest);
    const std::vector<std::string> words =
        text ? Split(*text, ' ', EmptyParts::Remove) : std::vector<std::string>();
    if (words.empty()) {
        throw Failure("the game's own server has sent no letter");
    }
    return Trim(words.back());
}

/// What the one star of the pattern stands for in a visible text.
std::string Shown(const std::string& pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string::npos || pattern.find('*', star + 1) != std::string::npos) {
        throw Failure("the pattern needs one star");
    }
    const std::string before = pattern.substr(0, star);
    const std::string after = pattern.substr(star + 1);
    for (const Sight::Label& label : Sight::Labels()) {
        const std::string& text = label.text;
        if (text.size() >= before.size() + after.size() && text.starts_with(before) &&
            text.ends_with(after)) {
            return text.substr(before.size(), text.size() - before.size() - after.size());
        }
    }
    throw Failure("no visible text fits " + pattern);
}

const Command mailedKey("enter key TEXT", [](Simulation& game, Arguments& words) {
    Type(game, words.Rest() + " " + MailedKey());
});

const Command keep("keep shown PATTERN", [](Simulation&, Arguments& words) { kept = Shown(words.Rest()); });

const Command enterKept("enter kept", [](Simulation& game, Arguments&) { Type(game, kept); });

} // namespace
} // namespace driver
