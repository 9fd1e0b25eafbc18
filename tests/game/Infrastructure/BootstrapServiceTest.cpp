/*
 * Runs BootstrapService against settings and config files written to a temp directory and checks
 * what it applies and what it refuses. Each test writes its files, builds Resources and an
 * AssetProvider over them, then calls Initialize with a fresh Screen and the fixture's
 * SceneManager. Good settings end up on the screen and in the log policy; bad ones end in a
 * DataError that names the file and key. Files must be written before Initialize, and a provider
 * keeps the settings it has read, so new content needs a new provider.
 */
#include "Infrastructure/BootstrapService.h"

#include "Infrastructure/AssetProvider.h"
#include "Lobbies/Equipments/EquipSlotConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using engine::core::LogLevel;
using engine::core::RecordingLog;
using Infrastructure::AssetProvider;
using Infrastructure::BootstrapService;

// Holds the temp directory and a SceneManager that knows three scene names, against which the
// scene names in the configs are checked.
class BootstrapServiceTest : public testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-bootstrap-test";
    engine::scene::SceneManager scenes;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        for (const char* name : {"LoadingScene", "GameplayScene", "LobbyScene"}) {
            // The builders are empty because only the registered names matter; no scene is loaded
            // here.
            scenes.RegisterBuilder(name, [](engine::scene::Scene&) {});
        }
    }
    // The providers are locals of the test bodies, so they are already gone when the directory is
    // removed.
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The name may contain a folder, such as Items/Coin, so the parent is created first. The
    // stream is a temporary and closes with the statement, which puts the text on disk before
    // anything reads it.
    void Write(const std::string& name, const std::string& json) const {
        const auto path = dir / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    // to_string writes a float with six decimals, so 0.5 becomes 0.500000, which is a valid JSON
    // number.
    void WriteSettings(float percent) const {
        Write("GameSettings",
              "{ \"ScreenResolutionPercent\": " + std::to_string(percent) + ", \"TargetFrameRate\": 45 }");
    }
    // Builds the path with forward slashes, the form in which the error messages give it.
    [[nodiscard]] std::string FileOf(const std::string& name) const {
        return (dir / (name + ".json")).generic_string();
    }
};

TEST_F(BootstrapServiceTest, ResolutionScaledAndTruncatedBelowOne) {
    struct Case {
        float percent;
        int width, height, expectedWidth, expectedHeight;
        bool switched;
    };
    // Fractions are cut, not rounded: at 0.7, 701 gives 490.7 and becomes 490, and 999 gives 699.3
    // and becomes 699. From 1 upwards the resolution is left as it was, so 1.5 does not enlarge
    // it.
    for (const Case c : {Case{0.5f, 720, 960, 360, 480, true}, Case{0.7f, 701, 999, 490, 699, true},
                         Case{1.0f, 701, 999, 701, 999, false}, Case{1.5f, 701, 999, 701, 999, false}}) {
        // The file is rewritten on each pass, and the provider below is new as well, because
        // settings are read once per provider.
        WriteSettings(c.percent);
        engine::storage::Resources resources(dir);
        AssetProvider assets(resources);
        engine::app::Screen screen;
        // Starts windowed, so a full-screen result shows that Initialize set the resolution
        // itself.
        screen.SetResolution(c.width, c.height, false);
        BootstrapService(assets, screen, scenes).Initialize();
        EXPECT_EQ(screen.Width(), c.expectedWidth) << c.percent;
        EXPECT_EQ(screen.Height(), c.expectedHeight) << c.percent;
        EXPECT_EQ(screen.IsFullScreen(), c.switched) << c.percent;
        // The frame rate is applied whether or not the resolution changes.
        EXPECT_EQ(screen.TargetFrameRate(), 45);
    }
}

TEST_F(BootstrapServiceTest, ErrorsCarryOnlyTheGamesOwnFrames) {
    WriteSettings(1.0f);
    engine::storage::Resources resources(dir);
    AssetProvider assets(resources);
    engine::app::Screen screen;
    BootstrapService(assets, screen, scenes).Initialize();
    using engine::core::Log;
    using engine::core::StackTracePolicy;
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Message), StackTracePolicy::None);
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Warning), StackTracePolicy::None);
    EXPECT_EQ(Log::GetStackTracePolicy(LogLevel::Error), StackTracePolicy::GameOnly);
    // The policies are static and outlast this test, so errors are switched back to no stack trace
    // for the tests that follow.
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::None);
}

// Tuning the game cannot start with stops the start with the file and key, before the screen
// or any later service is touched.
TEST_F(BootstrapServiceTest, BadTuningStopsTheStartNamingFileAndKey) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::string file;  // resource whose path the error names
        std::string expected;
    };
    // An error belongs to the file holding the bad value: a map with an unknown scene is reported
    // under the map, not under the settings that refer to it. In the list cases the index is
    // zero-based, so the second start item is StartItems[1]. In the backslash case the raw JSON
    // has two characters that decode to one backslash, and the ordinary literal expected below
    // also stands for one.
    const Case cases[] = {
        {"unknown entry scene", {{"GameSettings", R"({"LoadingSceneName": "Nowhere"})"}}, "GameSettings",
         "key \"LoadingSceneName\": no scene named \"Nowhere\""},
        {"map of an unknown scene",
         {{"GameSettings", R"({"LobbyMapConfig": "Maps/Lobby"})"}, {"Maps/Lobby", R"({"SceneName": "Lobby"})"}},
         "Maps/Lobby", "key \"SceneName\": no scene named \"Lobby\""},
        {"map without a scene",
         {{"GameSettings", R"({"GameplayMapConfig": "Maps/Run"})"}, {"Maps/Run", "{}"}}, "Maps/Run",
         "key \"SceneName\": no scene named \"\""},
        {"auto-save every frame", {{"GameSettings", R"({"AutoSavePeriod": 0})"}}, "GameSettings",
         "key \"AutoSavePeriod\": must be above 0, got 0"},
        {"no screen", {{"GameSettings", R"({"ScreenResolutionPercent": -0.5})"}}, "GameSettings",
         "key \"ScreenResolutionPercent\": must be above 0, got -0.5"},
        {"start item without its item",
         {{"GameSettings", R"({"StartItems": [{"Config": "Items/Coin", "Count": 1}, {"Count": 5}]})"},
          {"Items/Coin", R"({"Id": "coin"})"}},
         "GameSettings", "key \"StartItems[1].Config\": a start item needs its item config"},
        {"referenced item without an id",
         {{"GameSettings", R"({"SoftConfig": "Items/Soft"})"}, {"Items/Soft", R"({"Title": "Coins"})"}}, "Items/Soft",
         "key \"Id\": the config needs an id"},
        {"item of the folder without an id",
         {{"GameSettings", "{}"}, {"Items/Coin", R"({"Id": "coin"})"}, {"Items/Gem", R"({"Id": ""})"}}, "Items/Gem",
         "key \"Id\": the config needs an id"},
        {"equipment without an id", {{"GameSettings", "{}"}, {"EquipItems/Sword", "{}"}}, "EquipItems/Sword",
         "key \"Id\": the config needs an id"},
        {"unreadable equipment slot", {{"GameSettings", "{}"}, {"EquipSlots/Head", "{\"Id\": "}}, "EquipSlots/Head",
         "invalid JSON"},
        {"asset name leaving the resources", {{"GameSettings", R"({"LobbyMapConfig": "../Maps/Lobby"})"}},
         "GameSettings", "key \"LobbyMapConfig\": asset name \"../Maps/Lobby\" refused"},
        {"absolute asset name", {{"GameSettings", R"({"SoftConfig": "/etc/passwd"})"}}, "GameSettings",
         "key \"SoftConfig\": asset name \"/etc/passwd\" refused"},
        {"backslash in a start item",
         {{"GameSettings", R"({"StartItems": [{"Config": "Items\\Coin", "Count": 1}]})"}}, "GameSettings",
         "key \"StartItems[0].Config\": asset name \"Items\\Coin\" refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory, so files of the case before cannot add errors
        // of their own.
        std::filesystem::remove_all(dir);
        for (const auto& [name, json] : c.files) Write(name, json);
        engine::storage::Resources resources(dir);
        AssetProvider assets(resources);
        engine::app::Screen screen;
        // A marker the settings in these cases never ask for; if it is still there after the
        // throw, the screen was not touched.
        screen.SetTargetFrameRate(12);
        try {
            BootstrapService(assets, screen, scenes).Initialize();
            // Reached when Initialize accepts the bad files; the failure is recorded and the loop
            // goes on.
            ADD_FAILURE() << "started";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            // True only if the message begins with the path, since rfind is limited to index 0.
            EXPECT_EQ(message.rfind(FileOf(c.file) + ": ", 0), 0U) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
        EXPECT_EQ(screen.TargetFrameRate(), 12);
    }
}

TEST_F(BootstrapServiceTest, EveryConfigFolderIsReadAtStartAndADuplicateCostsOneErrorEach) {
    Write("GameSettings", "{}");
    Write("Items/CoinA", R"({"Id": "coin"})");
    Write("Items/CoinB", R"({"Id": "coin"})");
    Write("Items/CoinC", R"({"Id": "coin"})");
    Write("EquipItems/SwordA", R"({"Id": "sword"})");
    Write("EquipItems/SwordB", R"({"Id": "sword"})");
    Write("EquipSlots/Head", R"({"Id": "head"})");
    engine::storage::Resources resources(dir);
    AssetProvider assets(resources);
    engine::app::Screen screen;
    // Created before Initialize so that it catches the errors of the first read.
    RecordingLog log;
    BootstrapService(assets, screen, scenes).Initialize();
    // One error per extra file, not per id: two for the coins and one for the sword. Both coin
    // errors name CoinA, because the first entry stays in place and later ones are compared with
    // it.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Same id = coin. Config1 = CoinB; Config2 = CoinA"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Same id = coin. Config1 = CoinC; Config2 = CoinA"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Same id = sword. Config1 = SwordB; Config2 = SwordA"));
    // Read once: asking again costs nothing more.
    std::shared_ptr<const Lobbies::Equipments::EquipSlotConfig> slot;
    // The folder was already read during the start, so this lookup finds the id without adding to
    // the count.
    EXPECT_TRUE(assets.TryGetEquipSlotConfig("head", slot));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

} // namespace
