/*
 * Checks that saved preferences survive what can go wrong on disk, first in the store that reads
 * and writes the file, then in the per-frame Preferences on top of it. The store's changes count
 * only once Commit returns true, so these tests reopen the path in a fresh store and compare. The
 * cases include a writer process killed at many moments, damaged files and a full disk. For
 * Preferences, time passes only through the seconds given to Update, and opening again shows what
 * was really saved.
 */
#include "engine/device/PreferenceStore.hpp"

#include "engine/base/Files.hpp"
#include "engine/base/Log.hpp"
#include "engine/device/Preferences.hpp"
#include "support/FullDisk.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace engine {

class PreferenceFile : public testing::Test {
protected:
    static constexpr int keyCount = 20;

    // The leading number marks each value with its generation, so a mixture of two commits would
    // show. Twenty values of some 5000 bytes make about 100 KB for each commit.
    static std::string Filling(int generation) { return std::to_string(generation) + std::string(5000, '.'); }

    /// Commits generation after generation of every key, telling the pipe after each.
    [[noreturn]] void WriteForever(int pipe) const {
        PreferenceStore store(path, Durability::ProcessDeath);
        // Goes on from the generation in the file, so the numbers keep rising over successive
        // writers.
        for (int generation = GenerationOf(store) + 1;; ++generation) {
            store.Set("generation", generation);
            for (int key = 0; key < keyCount; ++key) {
                store.Set(std::to_string(key), Filling(generation));
            }
            // The number goes into the pipe only after Commit has succeeded, so whatever the
            // reader gets must be found in the file later.
            if (!store.Commit() || write(pipe, &generation, sizeof generation) < 0) {
                // _exit skips the destructors and exit handlers that this forked child copied from
                // the test, among them that of the temporary folder.
                _exit(1);
            }
        }
    }

    // A store without a generation counts as 0, so the first writer begins with 1.
    static int GenerationOf(const PreferenceStore& store) {
        const PreferenceValue* value = store.Find("generation");
        return value ? std::get<int>(*value) : 0;
    }

    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "store.db";
};

TEST_F(PreferenceFile, KeepsTypesAndOnlyWhatWasCommitted) {
    // The text holds a zero byte and a quote, and its length of 3 is given because the zero would
    // otherwise end it.
    const PreferenceStore::Values committed = {
        {"int", 1}, {"float", 1.f}, {"text", std::string("1\0'", 3)}, {"empty", ""}};
    {
        PreferenceStore store(path);
        store.Set("gone", 1);
        store.Commit();
        store.Clear();
        for (const auto& [key, value] : committed) {
            store.Set(key, value);
        }
        store.Commit();
        // Comes after the last Commit, so "int" must still be there when the file is opened again.
        store.Erase("int");
    }
    EXPECT_EQ(PreferenceStore(path).All(), committed);
}

TEST_F(PreferenceFile, IsWholeWheneverTheWriterIsKilled) {
    // Sixty rounds, with the kill 0 to 2950 microseconds after the first confirmed commit, so that
    // it falls at different points of the writing.
    for (useconds_t delay = 0; delay < 3000; delay += 50) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WriteForever(ends[1]);
        }
        // With the parent's copy of the writing end closed, read returns 0 if the child dies early
        // instead of blocking for good.
        close(ends[1]);
        int confirmed = 0;
        EXPECT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(delay);
        kill(writer, SIGKILL);
        // The writer must be wholly gone before the file is opened here.
        waitpid(writer, nullptr, 0);
        close(ends[0]);

        const PreferenceStore store(path, Durability::ProcessDeath);
        // The writer may have committed more before the kill: if 7 was confirmed and the file says
        // 9, that is right as long as every key holds generation 9.
        ASSERT_GE(GenerationOf(store), confirmed);
        for (int key = 0; key < keyCount; ++key) {
            ASSERT_TRUE(store.All().at(std::to_string(key)) == PreferenceValue(Filling(GenerationOf(store))));
        }
    }
}

TEST_F(PreferenceFile, EachDamagedFileIsSetAside) {
    // The second round overwrites the good file of the first with new rubbish, which must be kept
    // under the next number.
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish = number + std::string(5000, 'x');
        ASSERT_TRUE(WriteFile(path, rubbish));
        PreferenceStore store(path);
        store.Set("fresh", 1);
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(ReadFile(path.string() + ".damaged-" + number), rubbish);
    }
}

TEST_F(PreferenceFile, AFullDiskLosesNothing) {
    {
        PreferenceStore store(path);
        store.Set("large", std::string(4 * support::FullDisk::fullAtBytes, 'x'));
        bool committed = true;
        {
            // The disk is full only within this block. The second Commit then has to write the
            // change without another Set, so a failed Commit must keep what was pending.
            const support::FullDisk full;
            committed = store.Commit();
        }
        EXPECT_FALSE(committed);
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_TRUE(PreferenceStore(path).Find("large"));
}

TEST(Preferences, ReachTheDiskWithinASecondOfTheFirstChange) {
    Preferences::Open();
    // Sixty updates of a sixtieth make one second. A value above 1 shows that later changes went
    // along with the first; the last few may still be waiting.
    for (int frame = 1; frame <= 60; ++frame) {
        Preferences::SetInt("frame", frame);
        Preferences::Update(1.f / 60);
    }
    Preferences::Open();
    EXPECT_GT(Preferences::GetInt("frame"), 1);
    EXPECT_EQ(Preferences::GetString("frame", "other type"), "other type");
}

TEST(Preferences, AChangeOfMegabytesIsWrittenOffTheFrameAndWhatChangesMeanwhileWaits) {
    Preferences::Open();
    std::mutex guard;
    std::vector<std::thread::id> writers;
    PreferenceStore::SetCommitWitness([&](auto stage, const auto&, const auto& keys) {
        if (stage == PreferenceStore::CommitStage::Written && keys.contains("large")) {
            // The witness may be called on another thread, hence the lock around the list.
            const std::scoped_lock held(guard);
            writers.push_back(std::this_thread::get_id());
        }
    });
    const std::string large(8 << 20, 'x');
    Preferences::SetString("large", large);
    for (int frame = 1; frame <= 60; ++frame) {
        Preferences::Update(1.f / 60);
        // Set after Update, so the value 60 of the last frame is left for Flush to write.
        Preferences::SetInt("frame", frame);
    }
    Preferences::Flush();
    // The witness refers to locals of this test and must go before they do.
    PreferenceStore::SetCommitWitness({});
    // One entry means that the large value was written just once, although the frame number
    // changed throughout, and not on this thread.
    EXPECT_THAT(writers, testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
    Preferences::Open();
    EXPECT_EQ(Preferences::GetString("large"), large);
    EXPECT_EQ(Preferences::GetInt("frame"), 60);
}

TEST(Preferences, AFullDiskIsLoggedOnceAndRetriedUntilTheWritePasses) {
    Preferences::Open();
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    const std::string large(4 * support::FullDisk::fullAtBytes, 'x');
    Preferences::SetString("large", large);
    {
        const support::FullDisk full;
        // Three seconds of frames leave room for repeated tries, yet the log may hold a single
        // error.
        for (int frame = 0; frame < 180; ++frame) {
            Preferences::Update(1.f / 60);
        }
        EXPECT_TRUE(Preferences::Failing());
    }
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("will be tried again")));
    // No value is set again: the retry has to carry the text that failed before.
    for (int frame = 0; frame < 60; ++frame) {
        Preferences::Update(1.f / 60);
    }
    EXPECT_FALSE(Preferences::Failing());
    Preferences::Open();
    EXPECT_EQ(Preferences::GetString("large"), large);
}

} // namespace engine
