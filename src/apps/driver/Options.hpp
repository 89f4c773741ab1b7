#pragma once

#include "engine/base/DateTime.hpp"

#include <glm/vec2.hpp>

#include <filesystem>
#include <vector>

namespace driver {

/// The checkout that this program was built in.
std::filesystem::path ProjectRoot();

/// How a run is set up: by a script's first line, "# options: ...", and then by the command line.
struct Options {
    static constexpr std::string_view usage =
        "usage: ./drive [--data DIR] [--size 1280x720] [--clock 2026-03-02T10:00:00] [--seed N] "
        "[--shots DIR] [--content DIR] [--window] [--live-network] [--durable] [--commits FILE] [SCRIPT]";

    /// Throws a `Failure` for an unknown option or a bad value.
    static Options Read(const std::vector<std::string>& commandLine);

    /// Empty for standard input.
    std::filesystem::path script;
    /// Empty for a fresh install that is thrown away.
    std::filesystem::path data;
    std::filesystem::path shots;
    std::vector<std::filesystem::path> extraContent;
    glm::ivec2 size{1280, 720};
    engine::DateTime clock{2026, 3, 2, 10, 0, 0};
    int seed = 1;
    /// Shows every frame in a real window, in real time, and lets the window's own mouse and keys play too.
    bool window = false;
    /// Frames go on while the network answers, as on a device, so the run depends on how fast it does.
    /// A window implies it.
    bool liveNetwork = false;
    /// Each commit of the save is synced to the disk, as the game itself does; slower, and only of use where
    /// a process is killed to see what survives.
    bool durable = false;
    /// Where each commit of the save is noted (`CommitJournal`); empty for nowhere.
    std::filesystem::path commits;
};

} // namespace driver
