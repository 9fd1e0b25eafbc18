/*
 * Runs scripts against a real Application with one tiny scene and checks what they leave behind:
 * frame count, clock, notices, output and error text. RunScript takes a script line by line and
 * stops at the first error, which it writes as script:LINE: message before returning false.
 * Separate tables cover the word splitting and the two number parsers.
 */
#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::app::ScriptRunner;
using engine::app::SplitScriptLine;

TEST(SplitScriptLine, WordsAndQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Tabs, spaces and the carriage return of a Windows line ending separate words. Quotes keep
    // spaces inside a word, and an empty pair still counts as a word.
    const std::vector<Case> cases{
        {"", {}},
        {"   ", {}},
        {"frames 10", {"frames", "10"}},
        {"\ttap  CoreGame/StartButton \r", {"tap", "CoreGame/StartButton"}},
        {"say \"two words\" x", {"say", "two words", "x"}},
        {"empty \"\"", {"empty", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitScriptLine(c.line), c.words) << c.line;
}

struct ScriptRunnerTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-script-runner-test";
    std::unique_ptr<engine::app::Application> app;
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override {
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        app = std::make_unique<engine::app::Application>(options);
        app->Scenes().RegisterBuilder("Here", [](engine::scene::Scene& scene) { scene.CreateObject("thing"); });
        app->Start("Here");
    }
    void TearDown() override {
        // The application goes before its data directory is removed and the process-wide time is
        // reset.
        app.reset();
        std::filesystem::remove_all(dir);
        engine::core::Time::Reset();
    }
};

TEST_F(ScriptRunnerTest, FramesAndSecondsRunAtTheFixedStepUntilQuit) {
    ScriptRunner runner(*app, out);
    EXPECT_TRUE(runner.RunScript("frames 3 # three\n\n# comment only\nseconds 0.5\nquit\nframes 100\n", err));
    // 3 frames, then 0.5 s at the default step of 1/60 s for 30 more. The 100 after quit are not
    // played, yet the script counts as a success.
    EXPECT_EQ(app->FrameCount(), 33);
    EXPECT_TRUE(app->IsQuitRequested());
    EXPECT_TRUE(err.str().empty());
}

TEST_F(ScriptRunnerTest, AddedCommandsJoinTheTableAndTheirErrorsNameTheLine) {
    ScriptRunner runner(*app, out);
    std::vector<std::string> seen;
    // The arguments come without the command's name. An empty return means success; any text is
    // the error that stops the script.
    runner.AddCommand("echo", [&](std::span<const std::string> args) -> std::string {
        if (args.empty()) return "usage: echo TEXT";
        // The span does not own its words, so they are copied for the check after the script.
        seen.assign(args.begin(), args.end());
        return {};
    });
    EXPECT_FALSE(runner.RunScript("echo a \"b c\"\nprint-scene\necho\nframes 5\n", err));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(err.str(), "script:3: usage: echo TEXT\n");
    EXPECT_EQ(app->FrameCount(), 0);
    EXPECT_NE(out.str().find("scene Here\n  thing []\n"), std::string::npos) << out.str();
}

} // namespace

namespace {

TEST_F(ScriptRunnerTest, FocusAndBackgroundSendTheirNotices) {
    std::vector<engine::app::AppNotice> notices;
    const engine::core::ScopedConnection heard = app->OnNotice.Connect([&](engine::app::AppNotice n) { notices.push_back(n); });
    ScriptRunner runner(*app, out);
    EXPECT_TRUE(runner.RunScript("focus off\nfocus on\nbackground on\nbackground off\n", err));
    using engine::app::AppNotice;
    EXPECT_EQ(notices, (std::vector<AppNotice>{AppNotice::FocusLost, AppNotice::FocusGained, AppNotice::Paused,
                                                AppNotice::Resumed}));
    // Line numbers start at 1 again for each script, and err is still empty here because the first
    // one succeeded.
    EXPECT_FALSE(runner.RunScript("focus maybe\n", err));
    EXPECT_EQ(err.str(), "script:1: usage: focus on|off\n");
}

TEST_F(ScriptRunnerTest, TheClockMovesWithFramesAndCommands) {
    engine::app::HeadlessClock clock(0);
    ScriptRunner runner(*app, out, 0.5f, &clock);
    EXPECT_TRUE(runner.RunScript("frames 3\nclock +10\n", err));
    // 3 frames of 0.5 s are 1500 ms, and 10 s more make 11500 ms: frames move the clock by the
    // runner's step.
    EXPECT_EQ(clock.NowUnixMs(), 11'500);
    EXPECT_TRUE(runner.RunScript("clock-set 2026-12-30T00:00:00Z\n", err));
    // clock-set is absolute, whatever the clock showed before, and a bare date parses as midnight
    // UTC.
    EXPECT_EQ(clock.NowUnixMs(), engine::core::ParseIso8601Utc("2026-12-30").value());
    for (const char* bad : {"clock 10\n", "clock +x\n", "clock-set yesterday\n"}) {
        std::ostringstream errors;
        EXPECT_FALSE(runner.RunScript(bad, errors)) << bad;
    }
    ScriptRunner withoutClock(*app, out);
    // The clock is optional for a runner, but the clock command fails without one.
    EXPECT_FALSE(withoutClock.RunScript("clock +1\n", err));
}

} // namespace

namespace {

TEST(ParseScriptNumber, AcceptsOnlyFiniteNumbersWithinTheBounds) {
    using engine::app::ScriptNumber;
    struct Case {
        const char* text;
        ScriptNumber expected;
    };
    // 1e400 is too big for a double and still counts as out of range, not as malformed. So does
    // nan, although every ordering comparison of it with a bound is false.
    const std::vector<Case> cases{
        {"0", ScriptNumber::Ok},        {"2.5", ScriptNumber::Ok},          {"10", ScriptNumber::Ok},
        {"1e1", ScriptNumber::Ok},      {"10.5", ScriptNumber::OutOfRange}, {"-1", ScriptNumber::OutOfRange},
        {"1e300", ScriptNumber::OutOfRange}, {"1e400", ScriptNumber::OutOfRange}, {"inf", ScriptNumber::OutOfRange},
        {"nan", ScriptNumber::OutOfRange},   {"", ScriptNumber::NotANumber},      {"2x", ScriptNumber::NotANumber},
        {"x", ScriptNumber::NotANumber},     {" 2", ScriptNumber::NotANumber},
    };
    for (const auto& c : cases) {
        // Lies outside the bounds, so no accepted number can be mistaken for an untouched value.
        double value = -7;
        EXPECT_EQ(engine::app::ParseScriptNumber(c.text, 0, 10, value), c.expected) << c.text;
        if (c.expected != ScriptNumber::Ok) {
            EXPECT_EQ(value, -7) << c.text << ": a refused number leaves the value";
        }
    }
}

TEST(ParseScriptCount, AcceptsOnlyWholeNumbersWithinTheBounds) {
    using engine::app::ScriptNumber;
    struct Case {
        const char* text;
        ScriptNumber expected;
    };
    // Exponents and fractions are not accepted as whole numbers, so 1e2 is refused although it
    // equals 100. Twenty digits overflow long and are reported as out of range.
    const std::vector<Case> cases{
        {"0", ScriptNumber::Ok},           {"100", ScriptNumber::Ok},
        {"101", ScriptNumber::OutOfRange}, {"99999999999999999999", ScriptNumber::OutOfRange},
        {"-1", ScriptNumber::OutOfRange},  {"1.5", ScriptNumber::NotANumber},
        {"1e2", ScriptNumber::NotANumber}, {"", ScriptNumber::NotANumber},
    };
    for (const auto& c : cases) {
        long value = -7;
        EXPECT_EQ(engine::app::ParseScriptCount(c.text, 0, 100, value), c.expected) << c.text;
    }
}

TEST_F(ScriptRunnerTest, NumbersOutsideTheirCommandsRangeStopTheScriptAndPlayNothing) {
    engine::app::HeadlessClock clock(0);
    struct Case {
        const char* script;
        const char* error;
    };
    // The range error quotes the word as typed, plus sign included. A negative number gets the
    // usage text instead.
    const std::vector<Case> cases{
        {"seconds 1e300\n", "script:1: seconds: 1e300 is not a number from 0 to 1000000\n"},
        {"seconds inf\n", "script:1: seconds: inf is not a number from 0 to 1000000\n"},
        {"seconds nan\n", "script:1: seconds: nan is not a number from 0 to 1000000\n"},
        {"frames 1\nframes 99999999999999999999\n", "script:2: frames: 99999999999999999999 is not a number from 0 to 100000000\n"},
        {"frames 100000001\n", "script:1: frames: 100000001 is not a number from 0 to 100000000\n"},
        {"clock +nan\n", "script:1: clock: +nan is not a number from 0 to 31622400\n"},
        {"clock +1e300\n", "script:1: clock: +1e300 is not a number from 0 to 31622400\n"},
        {"clock +inf\n", "script:1: clock: +inf is not a number from 0 to 31622400\n"},
        {"clock +-1\n", "script:1: usage: clock +S\n"},
        {"frames -1\n", "script:1: usage: frames N\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream errors;
        ScriptRunner runner(*app, out, 0.5F, &clock);
        // All rows share the application and the clock, so each is measured from where the last
        // one left them.
        const long framesBefore = app->FrameCount();
        const auto nowBefore = clock.NowUnixMs();
        EXPECT_FALSE(runner.RunScript(c.script, errors)) << c.script;
        EXPECT_EQ(errors.str(), c.error) << c.script;
        // Only the script's good first lines played.
        EXPECT_LE(app->FrameCount() - framesBefore, 1) << c.script;
        // The row that starts with frames 1 plays one frame of 0.5 s, which moves the clock by 500
        // ms.
        EXPECT_LE(clock.NowUnixMs() - nowBefore, 500) << c.script;
    }
    // The bounds themselves are in range.
    ScriptRunner runner(*app, out, 0.5F, &clock);
    EXPECT_TRUE(runner.RunScript("clock +31622400\n", err)) << err.str();
}

TEST_F(ScriptRunnerTest, RunSecondsRefusesWhatNoScriptMayAsk) {
    ScriptRunner runner(*app, out);
    // A direct caller gets an exception instead of an error line, and gets it before the first
    // frame is played.
    for (const double seconds : {-1.0, ScriptRunner::MaxSeconds * 2, std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(runner.RunSeconds(seconds), std::out_of_range) << seconds;
    }
    EXPECT_EQ(app->FrameCount(), 0);
}

TEST_F(ScriptRunnerTest, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    ScriptRunner runner(*app, out);
    // The literal is split because a hex escape takes in all hex digits that follow, and the f of
    // frames is one.
    EXPECT_TRUE(runner.RunScript("\xEF\xBB\xBF" "frames 2\n", err)) << err.str();
    EXPECT_EQ(app->FrameCount(), 2);
    // Only at the very start: anywhere else the bytes are part of a command.
    EXPECT_FALSE(runner.RunScript("frames 1\n\xEF\xBB\xBF" "frames 1\n", err));
}

} // namespace
