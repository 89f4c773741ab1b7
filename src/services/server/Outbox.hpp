#pragma once

#include <filesystem>
#include <string>

namespace services {

/// The letters that the server would mail, as files in its folder "outbox", for the player to open. A
/// letter's key or link works for an hour at most, so older letters are thrown away, and the folder holds
/// only so many of each kind (its extension): whoever asks for letters again and again fills no disk. A new
/// letter always has room, as the oldest of its kind makes way, so that a stranger's made-up registrations
/// never leave a player without a reset or a tester without a key; and the testers' keys never crowd out the
/// players' resets.
class Outbox {
public:
    static constexpr size_t mostLetters = 256;

    explicit Outbox(const std::filesystem::path& dataFolder) : folder(dataFolder / "outbox") {}

    /// Throws away the letters whose key or link no longer works.
    void CheckRoom() const;
    /// Writes or replaces the letter, after the oldest of its kind have made way. False when it cannot be
    /// written.
    bool Post(const std::string& name, const std::string& text) const;

private:
    void MakeRoomFor(const std::string& name) const;

    std::filesystem::path folder;
};

} // namespace services
