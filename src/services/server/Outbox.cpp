#include "services/server/Outbox.hpp"

#include "engine/base/Files.hpp"
#include "services/server/Route.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

// No key or link in a letter works for longer. Counted by the files' own clock, since a game's clock may be
// set to another day.
constexpr auto letterLife = std::chrono::seconds(Tokens::hour);

} // namespace

void Outbox::CheckRoom() const {
    const auto oldest = std::filesystem::file_time_type::clock::now() - letterLife;
    std::error_code failed;
    size_t letters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        std::error_code ignored;
        const auto written = entry.last_write_time(ignored);
        if (!ignored && written <= oldest) {
            std::filesystem::remove(entry.path(), ignored);
        } else {
            ++letters;
        }
    }
    if (letters >= mostLetters) {
        throw Refusal(507, "Too many letters are waiting to be read; try again within the hour");
    }
}

bool Outbox::Post(const std::string& name, const std::string& text) const {
    return engine::WriteFile(folder / name, text, engine::FileAccess::Owner);
}

} // namespace services
