#include "game/neighbours/avatar/PlayerAvatarData.hpp"

#include "engine/Describe.hpp"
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
    position = Vec3(value, savedDepth);
    Log::Info("Save Position ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    SaveProgress();
}

void PlayerAvatarData::SetActivity(std::string name) {
    activity = std::move(name);
    SaveProgress();
}

void PlayerAvatarData::ChangeName(std::string name) {
    myName = std::move(name);
    SaveProgress();
}

} // namespace trovelle
