#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/base/Files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::perms Mode(const fs::path& path) {
    return fs::status(path).permissions();
}

TEST(Files, AFileForItsOwnerIsClosedToOthersFromTheStart) {
    const TemporaryFolder scratch;
    const fs::path open = scratch.Path() / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    // A draft that a crash left behind, readable by all.
    ASSERT_TRUE(WriteFile(open / "left.txt", "old"));
    fs::rename(open / "left.txt", open / "key.txt.part");
    fs::permissions(open / "key.txt.part", fs::perms::all);

    const mode_t usual = umask(0);
    const bool written = WriteFile(open / "key.txt", "123456", FileAccess::Owner) &&
                         WriteFile(scratch.Path() / "new/deeper/key.txt", "123456", FileAccess::Owner);
    umask(usual);
    ASSERT_TRUE(written);
    for (const fs::path& folder : {open, scratch.Path() / "new", scratch.Path() / "new/deeper"}) {
        EXPECT_EQ(Mode(folder), fs::perms::owner_all) << folder;
    }
    for (const fs::path& file : {open / "key.txt", scratch.Path() / "new/deeper/key.txt"}) {
        EXPECT_EQ(Mode(file), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    EXPECT_EQ(ReadFile(open / "key.txt"), "123456");
}

} // namespace
} // namespace engine
