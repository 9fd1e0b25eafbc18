/*
 * Feeds the game numbers it must refuse, in scripts and on the command line, and start-up input
 * that is unusual or broken, then checks the exit code and the text printed. A refused script must
 * name its line and still leave a sound save behind, so the first test reads the stored
 * preferences too. Most launches start from a fixed clock, which makes the day in that save a
 * known number.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::RunGame;
using e2e::TempDir;

// Where every session of these tests starts, so the saved day is known.
const std::string StartUtc = " --utc 2026-12-30T07:55:00Z ";
// That day's midnight in Unix milliseconds, as the save record keeps it (escaped in its string).
const std::string SavedToday = "LastSaveDay\\\":1798588800000";

// A file that can't be opened gives an empty string, not an error, so a missing save shows up as a
// failed search in the caller.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ScriptRangeRun, ANumberOutsideItsCommandsRangeStopsTheScriptAtItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The values fail in different ways: 1e300 is a finite number but far too large, inf and nan
    // are read as numbers by common parsers, and twenty nines don't fit in 64 bits. Every
    // comparison with nan is false, so a test for "too small or too large" alone would let it
    // through. The first case has a good line before the bad one, to show that the line number is
    // counted.
    const std::vector<Case> cases{
        {"frames 1\nseconds 1e300\n", "script:2: seconds: 1e300 is not a number from 0 to 1000000\n"},
        {"seconds inf\n", "script:1: seconds: inf is not a number from 0 to 1000000\n"},
        {"seconds nan\n", "script:1: seconds: nan is not a number from 0 to 1000000\n"},
        {"frames 99999999999999999999\n", "script:1: frames: 99999999999999999999 is not a number from 0 to 100000000\n"},
        {"clock +nan\n", "script:1: clock: +nan is not a number from 0 to 31622400\n"},
        {"clock +1e300\n", "script:1: clock: +1e300 is not a number from 0 to 31622400\n"},
        {"tap-at nan nan\n", "script:1: tap-at: nan nan is off the 720x1280 screen\n"},
        {"wait-touch nan\n", "script:1: usage: wait-touch S (seconds to wait at most)\n"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so the save read below can only come from this launch.
        TempDir dir("script-range");
        const auto script = dir.WriteScript("play.txt", c.script);
        const auto result = RunGame("--data-dir '" + dir.Path().string() + "'" + StartUtc + "--script '" + script + "'");
        EXPECT_EQ(result.ExitCode, 1) << c.script << result.Output;
        EXPECT_NE(result.Output.find(c.error), std::string::npos) << c.script << result.Output;
        // The record written at the end keeps today: no far-future day sticks in the save.
        const std::string stored = ReadFile(dir.Path() / "preferences.json");
        // The launch starts at 07:55, but the record holds the day's midnight, so the number is
        // the same however many seconds the script played. The save must be there although the
        // script failed with 1.
        EXPECT_NE(stored.find(SavedToday), std::string::npos) << c.script << stored;
    }
}

TEST(ScriptRangeRun, TheCommandLineHoldsToTheSameBounds) {
    TempDir dir("flag-range");
    // The text ends with the space that closes StartUtc, so the flags can be added directly behind
    // it.
    const std::string data = "--data-dir '" + dir.Path().string() + "'" + StartUtc;
    struct Case {
        const char* flags;
        const char* option;
    };
    // 100000001 is one above the largest count that the script's frames command accepts, and -1 is
    // one below the smallest. 1.5 is refused because frames are whole, while seconds may have a
    // fraction, as the accepted 0.05 below shows.
    const std::vector<Case> refused{
        {"--frames 99999999999999999999", "--frames"}, {"--frames 100000001", "--frames"},
        {"--frames -1", "--frames"},                   {"--frames 1.5", "--frames"},
        {"--seconds inf", "--seconds"},                {"--seconds nan", "--seconds"},
        {"--seconds 1e300", "--seconds"},              {"--seconds -1", "--seconds"},
    };
    for (const Case& c : refused) {
        const auto result = RunGame(data + c.flags);
        // Any code but 0 will do here, unlike the exact 1 asked of a failing script.
        EXPECT_NE(result.ExitCode, 0) << c.flags << result.Output;
        EXPECT_NE(result.Output.find(c.option), std::string::npos) << c.flags << result.Output;
        // The closing message must be missing: the option is refused before anything is played.
        EXPECT_EQ(result.Output.find("Played"), std::string::npos) << c.flags << result.Output;
    }
    // Zero is the lower bound itself and must be accepted, so the range includes its ends.
    for (const auto* flags : {"--frames 0", "--seconds 0.05"}) {
        const auto result = RunGame(data + flags);
        EXPECT_EQ(result.ExitCode, 0) << flags << result.Output;
        EXPECT_NE(result.Output.find("[message] Played "), std::string::npos) << flags << result.Output;
    }
}

TEST(ScriptRangeRun, AScriptThatStartsWithAByteOrderMarkRuns) {
    TempDir dir("byte-order-mark");
    // The literal is split on purpose. A hex escape takes in all hex digits that follow it, and
    // the f of "frames" is one, so in a single literal the last byte would swallow it.
    const auto script = dir.WriteScript("play.txt", "\xEF\xBB\xBF" "frames 2\nquit\n");
    const auto result = RunGame("--data-dir '" + dir.Path().string() + "'" + StartUtc + "--script '" + script + "'");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // Two frames played shows that the first command was recognised with the mark in front of it.
    EXPECT_NE(result.Output.find("[message] Played 2 frames"), std::string::npos) << result.Output;
}

TEST(ScriptRangeRun, AnErrorThatEscapesStartUpIsOneErrorLineAndNoAbort) {
    TempDir dir("escaping-error");
    const auto resources = dir.Path() / "resources";
    std::filesystem::copy(TB_RESOURCES_DIR, resources, std::filesystem::copy_options::recursive);
    std::string settings = ReadFile(resources / "GameSettings.json");
    const std::string lobby = "\"Maps/LobbyMap\"";
    // Must hold before the replacement, since replace throws when given the position of a text
    // that was not found.
    ASSERT_NE(settings.find(lobby), std::string::npos);
    // The new name is easy to find again in the output, where the error has to quote it.
    settings.replace(settings.find(lobby), lobby.size(), "\"../x\"");
    // Closed at the end of the statement, so the game reads the finished file.
    std::ofstream(resources / "GameSettings.json") << settings;

    const auto result = RunGame("--data-dir '" + (dir.Path() / "data").string() + "' --resources '" +
                                resources.string() + "'" + StartUtc + "--frames 2");
    // Bad tuning data ends with 2, anything else unexpected with 1; an abort would be 134.
    EXPECT_TRUE(result.ExitCode == 1 || result.ExitCode == 2) << result.ExitCode << result.Output;
    // Exactly one: an error that is reported where it arises and again further up would count as
    // two.
    EXPECT_EQ(CountOf(result.Output, "[error]"), 1U) << result.Output;
    EXPECT_NE(result.Output.find("../x"), std::string::npos) << result.Output;
    // The C++ runtime prints this word when an exception is caught nowhere. It then aborts with
    // signal 6, which a shell reports as 128 + 6 = 134.
    EXPECT_EQ(result.Output.find("terminate"), std::string::npos) << result.Output;
}

} // namespace
