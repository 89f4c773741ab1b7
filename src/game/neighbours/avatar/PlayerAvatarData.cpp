/*
 * Changes the avatar's saved fields and has the UserCharactersManager save the progress after each
 * change. A name is stored as given and cleaned only on reading, by Shown, so a stored name that
 * cleans to nothing counts as no name.
 */
#include "game/neighbours/avatar/PlayerAvatarData.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/ui/text/RichText.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr float savedDepth = 10;

void SaveProgress() {
    MirelGameManager::UserCharactersManager()->SaveProgress();
}

} // namespace

DESCRIBE(PlayerAvatarData) {
    type.Field("position", &PlayerAvatarData::position);
    type.Field("rotation", &PlayerAvatarData::rotation);
    type.Field("myName", &PlayerAvatarData::myName);
    type.Field("activity", &PlayerAvatarData::activity);
}

void PlayerAvatarData::SetPosition(Vec2 value) {
    // The depth is the same for every save: (1.5, -2) is kept as (1.5, -2, 10).
    position = Vec3(value, savedDepth);
    Log::Info("Save Position ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    SaveProgress();
}

void PlayerAvatarData::SetActivity(std::string name) {
    activity = std::move(name);
    SaveProgress();
}

std::string PlayerAvatarData::MyName() const {
    const std::string shown = Shown(myName);
    // A name of spaces alone is trimmed to nothing and so also becomes "Player".
    return shown.empty() ? "Player" : shown;
}

std::string PlayerAvatarData::Shown(const std::string& name) {
    engine::RichText plain = engine::RichText::Plain(name);
    // A line break or a control in a name had stood twelve lines of it over the say window and past the
    // screen.
    std::ranges::replace_if(
        plain.characters, [](char32_t each) { return each < U' ' || (each >= 0x7F && each < 0xA0); }, U' ');
    plain.KeepMarksPerLetter(engine::Text::mostMarksALetter);
    // Counts whole code points, not bytes, so the cut never splits one. The surplus marks are gone
    // by then and take up none of the 14 places. Styles are cut along with the characters to keep
    // the two lists equally long.
    if (plain.characters.size() > longestName) {
        plain.characters.resize(longestName);
        plain.styles.resize(longestName);
    }
    // Trimmed last, as replaced controls and the cut can both leave a space at an end.
    return engine::Trim(plain.PlainText());
}

void PlayerAvatarData::ChangeName(std::string name) {
    myName = std::move(name);
    SaveProgress();
}

} // namespace trovelle
