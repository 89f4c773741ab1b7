#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/base/Files.hpp"
#include "services/server/Database.hpp"

namespace services {
namespace {

const Table notes("databaseTestNotes (text TEXT)");

/// How many notes of 100 KB the file takes before it is full; what it took stays readable.
int NotesTaken(Database& database) {
    const std::string note(100 << 10, 'a');
    for (int taken = 0; taken < 100; ++taken) {
        database.LimitGrowth();
        database.Run("BEGIN IMMEDIATE");
        try {
            database.Run("INSERT INTO databaseTestNotes VALUES (?)", {note});
            database.Run("COMMIT");
        } catch (const DatabaseFull&) {
            database.RollBack();
            return taken;
        }
    }
    return -1;
}

TEST(Database, GrowsNoFurtherThanItsLimitNorIntoTheRoomKeptFreeOnTheDisk) {
    const engine::TemporaryFolder scratch;
    Database small(scratch.Path() / "small.db", {.largestBytes = 1 << 20, .keptFreeBytes = 0});
    const int taken = NotesTaken(small);
    EXPECT_GT(taken, 5);
    EXPECT_LT(taken, 10);
    EXPECT_LE(std::filesystem::file_size(scratch.Path() / "small.db"), uintmax_t{1} << 20);
    EXPECT_EQ(small.First("SELECT count(*) AS count FROM databaseTestNotes")["count"].AsInt(), taken);

    // As if the disk were nearly full: nothing more is written, and what is there is still read.
    Database crowded(scratch.Path() / "crowded.db", {.keptFreeBytes = std::numeric_limits<uintmax_t>::max()});
    EXPECT_EQ(NotesTaken(crowded), 0);
    EXPECT_EQ(crowded.First("SELECT count(*) AS count FROM databaseTestNotes")["count"].AsInt(), 0);
}

// A stranger's link in a shared folder, named as the standalone server's folder, had the server close the
// player's folder it led to and, clearing old letters, delete the player's own files in its "outbox".
TEST(Database, IsNotKeptInAFolderThatALinkOfAnotherUsersLeadsTo) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to make a link as another user";
    }
    const engine::TemporaryFolder scratch;
    const std::filesystem::path mail = scratch.Path() / "mail";
    ASSERT_TRUE(engine::WriteFile(mail / "outbox/draft.eml", "Dear mum"));
    const std::filesystem::path link = scratch.Path() / "server";
    std::filesystem::create_symlink(mail, link);
    ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
    EXPECT_THROW(Database(link / "server.db"), std::runtime_error);
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(mail), {}), 2);
}

} // namespace
} // namespace services
