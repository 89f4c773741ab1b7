#pragma once

#include <optional>
#include <string>

#include "engine/scene/Task.hpp"

/// The game-services platform: a player who belongs to the device, and their saved games. The first
/// interactive sign-in makes the player.
namespace services::GameServices {

/// The player as the platform's sign-in knows them.
struct Player {
    std::string id;
    std::string name;
};

/// Empty until a sign-in of this run has worked.
const std::optional<Player>& LocalPlayer();
engine::Task<bool> Authenticate(bool interactive);
/// What `Auth` takes as this player's credential; empty on failure.
engine::Task<std::string> RequestServerAuthCode();

/// None on failure. A game that was never written is empty.
engine::Task<std::optional<std::string>> ReadSavedGame(std::string name);
engine::Task<bool> WriteSavedGame(std::string name, std::string data, std::string description);
engine::Task<bool> DeleteSavedGame(std::string name);

} // namespace services::GameServices
