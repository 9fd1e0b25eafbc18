/*
 * Exercises PreferenceStore against real files: values are set in memory, flushed, and read back
 * by a second instance on the same path. The fixture gives each test its own temporary folder and
 * a recording log, whose messages the tests inspect after loads and flushes. Bad input is written
 * to the file before a store is constructed, since loading happens there. The failure tests derive
 * from the same fixture, start from a valid old file, and make Flush fail through a locked folder
 * or a file size limit.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

// Sets or clears the immutable flag, which holds even for a user who ignores permissions.
bool SetImmutable(const std::filesystem::path& folder, bool immutable) {
#ifdef __linux__
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    // FS_IOC_SETFLAGS replaces the whole flag word, so the current flags are read first and only
    // the immutable bit is changed.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    (void)folder;
    (void)immutable;
    return false;
#endif
}

// Makes the folder refuse new files; false when this process cannot be kept out.
bool MakeReadOnly(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // For root, access reports the folder as writable whatever its mode bits say. Only then is the
    // immutable flag tried, and access is asked again to confirm that it took effect.
    if (::access(folder.c_str(), W_OK) != 0) return true;
    return SetImmutable(folder, true) && ::access(folder.c_str(), W_OK) != 0;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart and the test name keeps tests within one run
        // apart. FailedFlushTest.FullDisk, for example, gets a folder ending in "_FullDisk".
        _folder = std::filesystem::temp_directory_path() /
                  ("storage_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        // A crashed earlier run with the same process id may have left files here, and the tests
        // compare exact folder listings.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _file = _folder / "prefs.json";
    }
    ~PreferenceStoreTest() override {
        std::error_code error;
        // Write access must come back before removal, because entries cannot be deleted from a
        // folder that is read-only or immutable. This also covers a test that stopped at a failed
        // assertion.
        MakeWritable();
        std::filesystem::remove_all(_folder, error);
    }

    void MakeWritable() const {
        std::error_code error;
        // The flag goes first, since an immutable folder refuses a change of permissions. The
        // result is ignored: a folder that never had the flag needs nothing cleared.
        SetImmutable(_folder, false);
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all, error);
    }

    // What the folder holds, sorted; a failed Flush must leave no temp file in it.
    [[nodiscard]] std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives entries in no specified order, so sorting is what makes
        // comparison with a fixed list possible.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path _folder;
    std::filesystem::path _file;
    // Stores are not handed this object, yet their messages are looked up in it.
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
        // Stops the test here on failure, since the second store below would have no file to read.
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("Name"), "Ann");
    EXPECT_EQ(store.GetInt("Gold"), -250);
    // Compared with exact equality, so the float must survive the trip through text without losing
    // a bit.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1F);
    EXPECT_NE(ReadText(file).find("0.1"), std::string::npos);
    // A key read as the wrong kind gives the fallback rather than a guess.
    EXPECT_EQ(store.GetInt("Name", 7), 7);
    EXPECT_EQ(store.GetString("Gold", "none"), "none");
    // Numbers do convert between kinds: the integer -250 is readable as a float, whereas string
    // and number never stand in for each other.
    EXPECT_EQ(store.GetFloat("Gold"), -250.0F);
    EXPECT_EQ(std::filesystem::directory_iterator(file.parent_path())->path().filename(), "prefs.json");
    EXPECT_EQ(_log.Count(LogLevel::Error), 0);
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStore) {
    PreferenceStore store(_file);
    EXPECT_FALSE(store.HasKey("Name"));
    EXPECT_EQ(store.GetString("Name", "guest"), "guest");
    EXPECT_EQ(store.GetInt("Gold", 5), 5);
    // An absent file is a normal first start and logs nothing, unlike a corrupt one, which logs an
    // error.
    EXPECT_TRUE(_log.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(_file)); // nothing written before Flush
}

TEST_F(PreferenceStoreTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    // Each bad file gets its own copy: a later one never replaces an earlier one.
    struct Case {
        std::string Content;
        const char* Copy;
    };
    // In order: a cut-off object, valid JSON whose root is an array, an empty file, and 600 nested
    // arrays, which exceed the limit of 512 levels. The order matters, because the number in each
    // copy's name follows from the copies already present.
    const Case cases[] = {
        {R"({"Name": "Ann", "Gold": )", "prefs.json.corrupt"},
        {R"(["Name", "Ann"])", "prefs.json.corrupt.2"},
        {"", "prefs.json.corrupt.3"},
        {"{\"Name\": " + std::string(600, '[') + std::string(600, ']') + "}", "prefs.json.corrupt.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Copy);
        // Without clearing, errors from earlier rounds would add up and the count of exactly one
        // per load would fail.
        _log.Clear();
        WriteText(_file, c.Content);
        {
            PreferenceStore store(_file);
            EXPECT_FALSE(store.HasKey("Name"));
            EXPECT_EQ(_log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(_log.Contains(LogLevel::Error, _file.string()));
            EXPECT_TRUE(_log.Contains(LogLevel::Error, c.Copy));
            store.SetInt("Gold", 3);
            EXPECT_TRUE(store.Flush());
        }
        // The flush replaced the bad content with a valid file, so this fresh load finds Gold and
        // sets nothing aside.
        EXPECT_EQ(PreferenceStore(_file).GetInt("Gold"), 3);
    }
    // Checked after all rounds, so that a later round overwriting an earlier copy would show up.
    for (const auto& c : cases) EXPECT_EQ(ReadText(_folder / c.Copy), c.Content) << c.Copy;
}

TEST_F(PreferenceStoreTest, SameCorruptFileMetTwiceIsKeptOnce) {
    // A launch that ends before its first write meets the same bad file again.
    WriteText(_file, "{oops");
    { PreferenceStore store(_file); }
    { PreferenceStore store(_file); }
    // The bad file is copied, not moved, so it is still in place for the second load. That load
    // finds an identical copy and adds no "prefs.json.corrupt.2".
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json", "prefs.json.corrupt"}));
}

TEST_F(PreferenceStoreTest, TooDeepFileIsRefusedAndNeverWrittenBack) {
    // Deep enough to exhaust the stack of any recursive walk over it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    WriteText(_file, R"({"Name": "Ann", "Hostile": )" + deep + "}");
    {
        PreferenceStore store(_file);
        EXPECT_FALSE(store.HasKey("Hostile"));
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "nesting deeper than 512"));
        store.SetString("Name", "Bo");
        ASSERT_TRUE(store.Flush());
    }
    // The hostile text alone has 200000 brackets, so a file below 100 bytes proves that only the
    // new value was written.
    EXPECT_LT(ReadText(_file).size(), 100U);
    EXPECT_EQ(PreferenceStore(_file).GetString("Name"), "Bo");
}

TEST_F(PreferenceStoreTest, StaleTempFilesOfTheStoreAreRemovedOnLoad) {
    {
        PreferenceStore store(_file);
        store.SetInt("Gold", 9);
        ASSERT_TRUE(store.Flush());
    }
    // What a kill inside Flush leaves, beside files that only look alike and must stay.
    const std::vector<std::string> temps = {"prefs.json.tmpA1b2C3", "prefs.json.tmp000000"};
    // Each name misses the pattern in one way: another file's prefix, a suffix of two characters,
    // a suffix of eight, and a corrupt copy. The names to be removed have the store's own file
    // name, ".tmp" and six letters or digits.
    const std::vector<std::string> others = {"other.json.tmpA1b2C3", "prefs.json.tmpAB", "prefs.json.tmp-1234567",
                                             "prefs.json.corrupt"};
    for (const auto& name : temps) WriteText(_folder / name, R"({"Gold": 1})");
    for (const auto& name : others) WriteText(_folder / name, "x");
    PreferenceStore store(_file);
    // The leftovers say 1 and the real file says 9, so this also shows that a leftover is never
    // taken as the stored value.
    EXPECT_EQ(store.GetInt("Gold"), 9);
    std::vector<std::string> expected = others;
    expected.push_back("prefs.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
}

TEST_F(PreferenceStoreTest, ValueOfAnyKindGivesItsKindAndJsonText) {
    WriteText(_file, R"({"Text": "a\"b", "Object": {"k": [1, 2]}, "Count": 3})");
    PreferenceStore store(_file);
    struct Case {
        const char* Key;
        const char* Kind;
        const char* Json;
    };
    // The text is compact JSON, so the object loses its spaces and the string keeps its quotes and
    // escape, which GetString would strip. A missing key gives two empty strings instead of an
    // error.
    const Case cases[] = {
        {"Text", "string", R"("a\"b")"},
        {"Object", "object", R"({"k":[1,2]})"},
        {"Count", "number", "3"},
        {"Missing", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(store.ValueKind(c.Key), c.Kind);
        EXPECT_EQ(store.GetJsonText(c.Key), c.Json);
    }
}

// The file's text is written by hand for speed; it must stay the text the JSON library writes,
// escapes, nesting, non-ASCII strings and the empty store included.
TEST_F(PreferenceStoreTest, FlushedTextIsTheLibrarysTextOfTheSameValues) {
    {
        PreferenceStore empty(_file);
        ASSERT_TRUE(empty.Flush());
        EXPECT_EQ(ReadText(_file), "{}");
    }
    WriteText(_file, R"({"Object": {"k": [1, {"d": "x"}], "e": {}}, "List": [], "Count": 3})");
    PreferenceStore store(_file);
    // A hex escape in a C++ literal takes every hex digit that follows, so the space after \x7f is
    // needed: without it the "e" of "end" would be swallowed.
    store.SetString("Escapes", "q\"b\\s\b\f\n\r\t\x01\x1f\x7f end");
    // This value merely looks like JSON. It was set as a string, so its quotes must be escaped in
    // the file and it must not become a nested object.
    store.SetString("Record", R"({"A":{"B":[1,2]},"C":"d"})");
    store.SetString("Name", "Zo\xc3\xab \"\xe2\x98\x85\"");
    store.SetString("Empty", "");
    store.SetFloat("Volume", 0.25F);
    ASSERT_TRUE(store.Flush());
    const std::string text = ReadText(_file);
    // Parsing sorts the keys and dump(1, '\t') indents by one tab per level, so equality holds
    // only if the file is sorted and indented in the same way.
    EXPECT_EQ(text, nlohmann::json::parse(text).dump(1, '\t'));
    PreferenceStore again(_file);
    EXPECT_EQ(again.GetString("Escapes"), "q\"b\\s\b\f\n\r\t\x01\x1f\x7f end");
    EXPECT_EQ(again.GetString("Name"), "Zo\xc3\xab \"\xe2\x98\x85\"");
    // "e" comes before "k" although the input had them the other way round.
    EXPECT_EQ(again.GetJsonText("Object"), R"({"e":{},"k":[1,{"d":"x"}]})");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllSurviveFlush) {
    PreferenceStore store(_file);
    store.SetString("A", "1");
    store.SetString("B", "2");
    store.DeleteKey("A");
    store.DeleteKey("Never"); // harmless
    // Deletion takes effect in memory at once; the flush below carries it to the file.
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

// Starts each test with a flushed file holding Name "Old", so a failing flush has something to
// preserve. Tests set Name to "New", call Flush under a fault, and pass the result to the shared
// check, which compares disk, memory and log.
class FailedFlushTest : public PreferenceStoreTest {
protected:
    void SetUp() override {
        PreferenceStore old(_file);
        old.SetString("Name", "Old");
        ASSERT_TRUE(old.Flush());
        _oldText = ReadText(_file);
        // Only messages from the test body should count, as the check expects exactly one error.
        _log.Clear();
    }

    // A failed Flush must say so, name the file, and leave the old file and no temp behind.
    void ExpectFailedFlushKeptOldFile(bool flushed, const PreferenceStore& store) {
        EXPECT_FALSE(flushed);
        EXPECT_EQ(_log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(_log.Contains(LogLevel::Error, _file.string()));
        EXPECT_TRUE(ReadText(_file) == _oldText); // not EXPECT_EQ: the new text is huge
        // A fresh instance reads the disk while the passed store still answers from memory, which
        // is why the two lines expect different names.
        EXPECT_EQ(PreferenceStore(_file).GetString("Name"), "Old");
        EXPECT_EQ(store.GetString("Name"), "New"); // memory keeps the unsaved value
    }

    std::string _oldText;
};

TEST_F(FailedFlushTest, ReadOnlyFolder) {
    PreferenceStore store(_file);
    store.SetString("Name", "New");
    // The folder is locked only after the store has loaded, so the fault hits the flush alone.
    if (!MakeReadOnly(_folder)) {
        GTEST_SKIP() << "cannot make a folder read-only for this user";
    }
    ExpectFailedFlushKeptOldFile(store.Flush(), store);
    MakeWritable();
    // Listed after write access is restored; a temp file left by the failed flush would appear
    // here.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json"}));
}

TEST_F(FailedFlushTest, FullDisk) {
    PreferenceStore store(_file);
    store.SetString("Name", "New");
    store.SetString("Padding", std::string(64 * 1024, 'x'));
    // A file size limit makes the write fail the way a full disk does, even for a privileged user.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that Flush can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The 64 KiB padding cannot fit in 4096 bytes. Only the soft limit is lowered, because an
    // unprivileged process may raise it again up to the unchanged hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that nothing but the flush runs under the limit,
    // which applies to every file this process writes.
    const bool flushed = store.Flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ExpectFailedFlushKeptOldFile(flushed, store);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.json"}));
}

} // namespace
} // namespace engine::storage
