#pragma once

#include <filesystem>
#include <string>

namespace services {

/// The letters that the server would mail, as files in its folder "outbox", for the player to open. A
/// letter's key or link works for an hour at most, so older letters are thrown away, and the folder holds
/// only so many: whoever asks for letters again and again fills no disk.
class Outbox {
public:
    static constexpr size_t mostLetters = 256;

    explicit Outbox(const std::filesystem::path& dataFolder) : folder(dataFolder / "outbox") {}

    /// Refuses the request, before anything is looked up, while the outbox has no room for one more letter,
    /// so that the answer is the same whoever the letter would be for.
    void CheckRoom() const;
    /// Writes or replaces the letter. False when it cannot be written.
    bool Post(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path folder;
};

} // namespace services
