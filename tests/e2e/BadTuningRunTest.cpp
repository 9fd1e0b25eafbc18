// A resources folder with one mistake in it stops the game at start with exit 2 and one error
// line naming the file and key, before the save record is written.
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// A missing or malformed file makes parse throw, which fails the test, so this is for files that
// hold valid JSON.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Creates missing parent folders and replaces a file that exists. The temporary stream is closed
// by the end of its statement, so a game started afterwards reads the full text.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A missing file reads as an empty text. The start-items check below relies on this: a game that
// stopped before it wrote preferences.json passes it.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The part must not be empty, or the search would find the same position without end.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(BadTuningRun, OneMistakeInTheResourcesStopsTheStartNamingFileAndKey) {
    struct Case {
        const char* name;
        const char* file;  // under the resources folder
        const char* key;   // set to value; empty: the file's whole text becomes value
        // This is JSON text, so a string carries its own quotes: 0 is parsed as a number and
        // "../x" with its quotes as a string.
        const char* value;
        const char* expected;  // after "<file>: " in the error line
    };
    // Each case spoils one thing in a full copy of the shipped tuning, so the error line can be
    // tied to that one change.
    const Case cases[] = {
        {"asset name leaving the folder", "GameSettings.json", "LobbyMapConfig", R"("../x")",
         "key \"LobbyMapConfig\": asset name \"../x\" refused"},
        {"absolute asset name", "GameSettings.json", "DebugConfig", R"("/tmp/DebugConfig")",
         "key \"DebugConfig\": asset name \"/tmp/DebugConfig\" refused"},
        {"start item without its item", "GameSettings.json", "StartItems", R"([{"Count": 100}])",
         "key \"StartItems[0].Config\": a start item needs its item config"},
        {"unknown entry scene", "GameSettings.json", "LoadingSceneName", R"("LoadingScen")",
         "key \"LoadingSceneName\": no scene named \"LoadingScen\""},
        {"auto-save every frame", "GameSettings.json", "AutoSavePeriod", "0",
         "key \"AutoSavePeriod\": must be above 0, got 0"},
        {"no screen", "GameSettings.json", "ScreenResolutionPercent", "0",
         "key \"ScreenResolutionPercent\": must be above 0, got 0"},
        {"map of an unknown scene", "Maps/LobbyMap.json", "SceneName", R"("Lobby")",
         "key \"SceneName\": no scene named \"Lobby\""},
        {"currency without an id", "Items/Soft.json", "Id", R"("")", "key \"Id\": the config needs an id"},
        {"unreferenced item without an id", "Items/Extra.json", "", R"({"Title": "Extra"})",
         "key \"Id\": the config needs an id"},
        {"unreadable item", "Items/Extra.json", "", R"({"Id": "extra",)", "invalid JSON"},
        {"unreadable equipment", "EquipItems/Sword.json", "", "[", "invalid JSON"},
        {"unreadable equipment slot", "EquipSlots/Head.json", "", R"({"Id": "head" "x"})", "invalid JSON"},
        {"a relief band wider than the board", "Quadrels/QuadrelConfig.json", "ClearLinesCount", "9",
         "key \"ClearLinesCount\": must lie in 1..8 (the shorter side), got 9"},
        {"a board without figures", "Quadrels/QuadrelConfig.json", "FigurePrefabs", "[]",
         "key \"FigurePrefabs\": the board needs at least one figure"},
        {"no levels", "Levels/LevelsConfig.json", "Levels", "[]", "key \"Levels\": needs at least one level"},
        {"a level without battles", "Levels/LevelsConfig.json", "", R"({"Levels": ["Levels/Level1", "Levels/Empty"]})",
         "key \"Levels[1]\": the level Levels/Empty needs at least one battle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("bad-tuning");
        const auto resources = dir.Path() / "resources";
        std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
        const auto file = resources / c.file;
        // This level without battles is present in every case but named only by the last one. The
        // other cases still expect a single error line about their own mistake, so an unlisted
        // empty level must not be reported.
        WriteText(resources / "Levels" / "Empty.json", R"({"Id": "empty", "BattleDatas": []})");
        // Replacing the whole text allows broken JSON and new files, neither of which could pass
        // through the parsing in the other branch.
        if (*c.key == '\0') {
            WriteText(file, c.value);
        } else {
            auto json = ReadJson(file);
            json[c.key] = nlohmann::json::parse(c.value);
            WriteText(file, json.dump(2));
        }
        const auto data = dir.Path() / "data";
        const auto result =
            RunGame("--data-dir '" + data.string() + "' --resources '" + resources.string() + "' --frames 5");
        EXPECT_EQ(result.ExitCode, 2) << result.Output;
        // Exactly one line is allowed, so a mistake must not be reported twice or draw further
        // errors after it.
        EXPECT_EQ(CountOf(result.Output, "[error]"), 1) << result.Output;
        // The expected line holds the file under the same folder that was passed with --resources,
        // written with forward slashes.
        const std::string line = "[error] " + file.generic_string() + ": " + c.expected;
        EXPECT_NE(result.Output.find(line), std::string::npos) << line << "\n" << result.Output;
        // Nothing was given or saved: the next launch with mended tuning still starts fresh.
        EXPECT_EQ(ReadText(data / "preferences.json").find("WasGiveStartItems\\\":true"), std::string::npos);
    }
}

TEST(BadTuningRun, ADuplicateIdCostsOneErrorLineAndTheGamePlaysOn) {
    TempDir dir("duplicate-id");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    // The new file repeats the id of the shipped Soft config. The error line names both configs by
    // their file names without the extension, so renaming this file changes the expected text
    // below.
    WriteText(resources / "Items" / "Zcoins.json", R"({"Id": "soft", "Title": "Other coins"})");
    const auto result = RunGame("--data-dir '" + (dir.Path() / "data").string() + "' --resources '" +
                                resources.string() + "' --frames 5");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(CountOf(result.Output, "[error]"), 1) << result.Output;
    EXPECT_NE(result.Output.find("[error] Same id = soft. Config1 = Zcoins; Config2 = Soft"), std::string::npos)
        << result.Output;
}

} // namespace
