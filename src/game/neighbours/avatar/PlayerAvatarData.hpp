#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// What is saved of the avatar, besides its look. Every change is saved at once.
class PlayerAvatarData {
public:
    Vec3 Position() const { return position; }
    void SetPosition(Vec2 value);
    int Rotation() const { return rotation; }

    /// The name of its pose on some furniture; empty while it stands.
    const std::string& Activity() const { return activity; }
    bool HasActivity() const { return !activity.empty(); }
    void SetActivity(std::string name);

    /// "Player" until the player has given one.
    std::string MyName() const { return myName.empty() ? "Player" : myName; }
    bool HasName() const { return !myName.empty(); }
    void ChangeName(std::string name);

private:
    Vec3 position{0};
    int rotation = 0;
    std::string myName;
    std::string activity;

    DESCRIBED(PlayerAvatarData);
};

} // namespace trovelle
