// The record on disk survives the process being killed at any moment of a write.
#include "Common/Save/GameStateSerializer.h"
#include "Common/Save/SaveService.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

using Common::Save::GameState;
using Common::Save::GameStateSerializer;
using Common::Save::SaveService;

// Record number n: large enough that a kill often lands inside a write.
GameState Record(std::int64_t n) {
    GameState state;
    // The number is stored in the record itself, so a reader can tell which record it found.
    // Everything else follows from n, and Record(found) rebuilds the whole record for comparison.
    state.StatisticState.InstallDate = n;
    // A seventh rarely has an exact binary form, so the comparison also covers doubles that need
    // all their digits to come back unchanged.
    state.StatisticState.TotalTimeInGameInSeconds = static_cast<double>(n) / 7;
    for (int i = 0; i < 300; ++i) {
        auto& chest = state.ChestStates.GetOrCreateState("chest_" + std::to_string(i));
        // The remainder keeps the value within 32 bits: for n = 1000001, chest_0 gets 1 and
        // chest_299 gets 300.
        chest.OpenCount = static_cast<std::int32_t>(n % 100000) + i;
    }
    state.InventoryState.ItemsByIds["coin"] = static_cast<double>(n);
    return state;
}

// Writes records base+1, base+2, ... until killed; after each flush reports its number on fd.
[[noreturn]] void WriteForever(const std::filesystem::path& file, std::int64_t base, int fd) {
    engine::storage::PreferenceStore store(file);
    for (std::int64_t n = base + 1;; ++n) {
        store.SetString(SaveService::GameStateSaveKey, GameStateSerializer::Write(Record(n)));
        // _exit skips the exit handlers that the child shares with the test program. The codes 2
        // and 3 tell a failed flush from a failed report in the parent's message.
        if (!store.Flush()) ::_exit(2);
        // Sent only after the flush has returned, so a number the parent reads stands for a record
        // that had already reached the file. A pipe takes so few bytes whole or not at all.
        if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
    }
}

TEST(StoreKill, TheFileAlwaysHoldsTheLastOrTheNextRecordAfterAKill) {
    const auto dir = std::filesystem::temp_directory_path() / ("tb-store-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "preferences.json";
    // The fixed seed repeats the delays, but the point of a write at which the kill lands still
    // varies.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayMs(0, 40);

    // Newest record known to be in the file, carried over the rounds: a round killed before its
    // first report must still find it.
    std::optional<std::int64_t> committed;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Steps of a million keep the numbers of different rounds apart as long as a round writes
        // fewer records than that.
        const std::int64_t base = static_cast<std::int64_t>(round + 1) * 1000000;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Does not return, so the child never runs the parent's checks below.
            WriteForever(file, base, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

        // The child is dead and the parent has closed its own write end, so the loop below drains
        // the pipe and then meets its end. With a write end still open it would wait forever.
        std::int64_t n = 0;
        std::optional<std::int64_t> lastThisRound;
        while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) lastThisRound = n;
        ::close(fds[0]);
        if (lastThisRound) committed = lastThisRound;
        // The record being written when the kill came may already have reached the file.
        const std::int64_t next = lastThisRound ? *lastThisRound + 1 : base + 1;

        // Set up before the store is opened, so that errors from loading the file are counted.
        engine::core::RecordingLog log;
        engine::storage::PreferenceStore store(file);
        EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0) << "the store file was damaged";
        // A missing key is right only while no record has been confirmed, as when the first kill
        // comes before the first flush.
        if (!store.HasKey(SaveService::GameStateSaveKey)) {
            EXPECT_FALSE(committed.has_value()) << "a flushed record was lost";
            continue;
        }
        const auto read = GameStateSerializer::Read(store.GetString(SaveService::GameStateSaveKey));
        const std::int64_t found = read->StatisticState.InstallDate;
        // If round 0 reported up to 1000005, the file may hold 1000005 or 1000006. If the next
        // round reports nothing, it may hold the record found before or 2000001.
        const bool isLast = committed && found == *committed;
        EXPECT_TRUE(isLast || found == next) << "found record " << found;
        EXPECT_EQ(*read, Record(found));
        // The file may be one record ahead of the last report, so the record found becomes the one
        // to expect later.
        committed = found;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
