/*
 * Keeps a folder of letters bounded by age and by number, with the files themselves as the only
 * record. Posting first deletes the oldest letters of the same extension, then writes the new one;
 * clearing by age is a separate call that posting does not make. Deletions are best effort: a file
 * whose time cannot be read, or that cannot be removed, is passed over.
 */
#include "services/server/Outbox.hpp"

#include <algorithm>
#include <vector>

#include "engine/base/Files.hpp"
#include "services/server/Route.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

// No key or link in a letter works for longer. Counted by the files' own clock, since a game's clock may be
// set to another day.
constexpr auto letterLife = std::chrono::seconds(Tokens::hour);

struct Letter {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
};

} // namespace

void Outbox::CheckRoom() const {
    const auto oldest = std::filesystem::file_time_type::clock::now() - letterLife;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        std::error_code ignored;
        const auto written = entry.last_write_time(ignored);
        if (!ignored && written <= oldest) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void Outbox::MakeRoomFor(const std::string& name) const {
    const std::string kind = std::filesystem::path(name).extension().string();
    std::vector<Letter> others;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        std::error_code ignored;
        const auto written = entry.last_write_time(ignored);
        const std::filesystem::path& path = entry.path();
        // A letter of the same name is about to be replaced, so it takes no new place and must not
        // push another out.
        if (!ignored && path.extension().string() == kind && path.filename().string() != name) {
            others.push_back({path, written});
        }
    }
    if (others.size() < mostLetters) {
        return;
    }
    std::ranges::sort(others, {}, &Letter::written);
    // Leaves one place free for the new letter: with 258 others, indexes 0 to 2 go and 255 stay.
    for (size_t index = 0; index + mostLetters <= others.size(); ++index) {
        std::error_code ignored;
        std::filesystem::remove(others[index].path, ignored);
    }
}

bool Outbox::Post(const std::string& name, const std::string& text) const {
    MakeRoomFor(name);
    return engine::WriteFile(folder / name, text, engine::FileAccess::Owner);
}

} // namespace services
