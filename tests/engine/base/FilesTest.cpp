#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

TEST(Files, APrivateFolderIsClosedToOthersWithAllItHoldsButNotWhereALinkLeads) {
    const TemporaryFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    const fs::path outside = scratch.Path() / "outside.txt";
    fs::create_directories(folder / "photos");
    for (const fs::path& file : {folder / "save.db", folder / "photos/one.png", outside}) {
        ASSERT_TRUE(WriteFile(file, "x"));
        fs::permissions(file, fs::perms::all);
    }
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "photos", fs::perms::all);
    fs::create_symlink(outside, folder / "link");
    // Its owner keeps it unwritable, as a game that cannot save would find it.
    constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, fs::perms::all & ~writable);

    ClosePrivateFolder(folder);
    EXPECT_EQ(Mode(folder), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Mode(folder / "photos"), fs::perms::owner_all);
    for (const fs::path& each : {folder / "save.db", folder / "photos/one.png"}) {
        EXPECT_EQ(Mode(each), fs::perms::owner_all) << each;
    }
    EXPECT_EQ(Mode(outside), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_all);
}

// A stranger who could write in a folder of the player's before it was closed, as in a shared data home, had
// the game use a key of theirs and the server clear a folder of the player's through an outbox that led
// there.
TEST(Files, WhatAnotherUserMadeInAnOpenFolderIsSetAsideAndNotFollowed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to make files as another user";
    }
    constexpr uid_t stranger = 65534;
    const TemporaryFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    const fs::path elsewhere = scratch.Path() / "documents";
    fs::create_directories(folder / "private");
    fs::create_directories(elsewhere);
    ASSERT_TRUE(WriteFile(folder / "save.db", "mine"));
    ASSERT_TRUE(WriteFile(folder / "private/device.json", "theirs"));
    ASSERT_TRUE(WriteFile(elsewhere / "novel.txt", "mine too"));
    fs::create_symlink(elsewhere, folder / "outbox");
    for (const fs::path& theirs : {folder / "private", folder / "private/device.json", folder / "outbox"}) {
        ASSERT_EQ(lchown(theirs.c_str(), stranger, stranger), 0) << theirs;
    }

    const fs::perms leads = Mode(elsewhere);
    ClosePrivateFolder(folder);
    EXPECT_TRUE(fs::exists(folder / "save.db"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "private")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "outbox")));
    EXPECT_TRUE(fs::exists(folder / "private.not-yours/device.json"));
    EXPECT_TRUE(fs::is_symlink(folder / "outbox.not-yours"));
    EXPECT_EQ(ReadFile(elsewhere / "novel.txt"), "mine too");
    EXPECT_EQ(Mode(elsewhere), leads) << "where a link leads is left alone";

    // A folder of the stranger's own is refused, even to one who may change its modes.
    ASSERT_EQ(chown((folder / "private.not-yours").c_str(), stranger, stranger), 0);
    EXPECT_FALSE(IsOwnFolder(folder / "private.not-yours"));
    EXPECT_FALSE(CreatePrivateFolder(folder / "private.not-yours"));
    EXPECT_TRUE(IsOwnFolder(folder));
}

} // namespace
} // namespace engine
