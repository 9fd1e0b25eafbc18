#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::storage {
namespace {

using engine::core::LogLevel;
using engine::core::RecordingLog;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = std::filesystem::temp_directory_path() /
                  ("storage_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _file = _folder / "prefs.json";
    }
    ~PreferenceStoreTest() override {
        std::error_code error;
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(_folder, error);
    }

    // Only the store's own file (and a .corrupt copy) may remain; no temp files.
    [[nodiscard]] std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path _folder;
    std::filesystem::path _file;
    RecordingLog _log;
};

TEST_F(PreferenceStoreTest, FlushedValuesReachTheNextInstance) {
    const auto file = _folder / "save" / "slot1" / "prefs.json"; // folders made on demand
    {
        PreferenceStore store(file);
        store.SetString("Name", "Ann \"the\" Brave");
        store.SetInt("Gold", -250);
        store.SetFloat("Volume", 0.1F);
        store.SetString("Name", "Ann"); // last write wins
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Name"), "Ann");
    EXPECT_EQ(store.GetInt("Gold"), -250);
    EXPECT_EQ(store.GetFloat("Volume"), 0.1F);
    EXPECT_NE(ReadText(file).find("0.1"), std::string::npos);
    // A key read as the wrong kind gives the fallback rather than a guess.
    EXPECT_EQ(store.GetInt("Name", 7), 7);
    EXPECT_EQ(store.GetString("Gold", "none"), "none");
    EXPECT_EQ(store.GetFloat("Gold"), -250.0F);
    EXPECT_EQ(std::filesystem::directory_iterator(file.parent_path())->path().filename(), "prefs.json");
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStore) {
    PreferenceStore store(_file);
    EXPECT_FALSE(store.HasKey("Name"));
    EXPECT_EQ(store.GetString("Name", "guest"), "guest");
    EXPECT_EQ(store.GetInt("Gold", 5), 5);
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(_file)); // nothing written before Flush
}

TEST_F(PreferenceStoreTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    const char* contents[] = {R"({"Name": "Ann", "Gold": )", R"(["Name", "Ann"])", ""};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        _log.Clear();
        WriteText(_file, content);
        {
            PreferenceStore store(_file);
            EXPECT_FALSE(store.HasKey("Name"));
            EXPECT_EQ(_log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(_log.Contains(LogLevel::Error, _file.string()));
            EXPECT_EQ(ReadText(_folder / "prefs.json.corrupt"), content);
            store.SetInt("Gold", 3);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(PreferenceStore(_file).GetInt("Gold"), 3);
    }
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllSurviveFlush) {
    PreferenceStore store(_file);
    store.SetString("A", "1");
    store.SetString("B", "2");
    store.DeleteKey("A");
    store.DeleteKey("Never"); // harmless
    EXPECT_FALSE(store.HasKey("A"));
    ASSERT_TRUE(store.Flush());
    {
        const PreferenceStore reloaded(_file);
        EXPECT_FALSE(reloaded.HasKey("A"));
        EXPECT_EQ(reloaded.GetString("B"), "2");
    }
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(PreferenceStore(_file).HasKey("B"));
}

class FailedFlushTest : public PreferenceStoreTest {
protected:
    void SetUp() override {
        PreferenceStore old(_file);
        old.SetString("Name", "Old");
        ASSERT_TRUE(old.Flush());
        _oldText = ReadText(_file);
        _log.Clear();
    }

    // Flush must report the failure, name the file, and leave the old file and no temp behind.
    void ExpectFailedFlushKeptOldFile(PreferenceStore& store) {
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(_log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, _file.string()));
        EXPECT_EQ(ReadText(_file), _oldText);
        EXPECT_EQ(PreferenceStore(_file).GetString("Name"), "Old");
        EXPECT_EQ(store.GetString("Name"), "New"); // memory keeps the unsaved value
    }

    std::string _oldText;
};

TEST_F(FailedFlushTest, ReadOnlyFolder) {
    PreferenceStore store(_file);
    store.SetString("Name", "New");
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(_folder.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    ExpectFailedFlushKeptOldFile(store);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json"}));
}

TEST_F(FailedFlushTest, FullDisk) {
    PreferenceStore store(_file);
    store.SetString("Name", "New");
    store.SetString("Padding", std::string(64 * 1024, 'x'));
    // A file size limit makes the write fail the way a full disk does, even for a privileged user.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool flushed = store.Flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(flushed);
    ExpectFailedFlushKeptOldFile(store);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json"}));
}

} // namespace
} // namespace engine::storage
