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

    /// As long as the name fields let a player type.
    static constexpr size_t longestName = 14;

    /// "Player" until the player has given one. A cloud copy, a snapshot or a cheat may hold any text as the
    /// name, which the neighbours' words, the feed and the notifications then show: it is shown as the name
    /// field could have typed it, on one line, at most `longestName` characters and a few accents a letter.
    std::string MyName() const;
    bool HasName() const { return !Shown(myName).empty(); }
    void ChangeName(std::string name);

private:
    static std::string Shown(const std::string& name);

    Vec3 position{0};
    int rotation = 0;
    std::string myName;
    std::string activity;

    DESCRIBED(PlayerAvatarData);
};

} // namespace trovelle
