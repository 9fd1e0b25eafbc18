#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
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
        app.reset();
        std::filesystem::remove_all(dir);
        engine::core::Time::Reset();
    }
};

TEST_F(ScriptRunnerTest, FramesAndSecondsRunAtTheFixedStepUntilQuit) {
    ScriptRunner runner(*app, out);
    EXPECT_TRUE(runner.RunScript("frames 3 # three\n\n# comment only\nseconds 0.5\nquit\nframes 100\n", err));
    EXPECT_EQ(app->FrameCount(), 33);
    EXPECT_TRUE(app->IsQuitRequested());
    EXPECT_TRUE(err.str().empty());
}

TEST_F(ScriptRunnerTest, AddedCommandsJoinTheTableAndTheirErrorsNameTheLine) {
    ScriptRunner runner(*app, out);
    std::vector<std::string> seen;
    runner.AddCommand("echo", [&](std::span<const std::string> args) -> std::string {
        if (args.empty()) return "usage: echo TEXT";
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
    const int listener = app->AddNoticeListener([&](engine::app::AppNotice n) { notices.push_back(n); });
    ScriptRunner runner(*app, out);
    EXPECT_TRUE(runner.RunScript("focus off\nfocus on\nbackground on\nbackground off\n", err));
    using engine::app::AppNotice;
    EXPECT_EQ(notices, (std::vector<AppNotice>{AppNotice::FocusLost, AppNotice::FocusGained, AppNotice::Paused,
                                                AppNotice::Resumed}));
    EXPECT_FALSE(runner.RunScript("focus maybe\n", err));
    EXPECT_EQ(err.str(), "script:1: usage: focus on|off\n");
    app->RemoveNoticeListener(listener);
}

TEST_F(ScriptRunnerTest, TheClockMovesWithFramesAndCommands) {
    engine::app::HeadlessClock clock(0);
    ScriptRunner runner(*app, out, 0.5f, &clock);
    EXPECT_TRUE(runner.RunScript("frames 3\nclock +10\n", err));
    EXPECT_EQ(clock.NowUnixMs(), 11'500);
    EXPECT_TRUE(runner.RunScript("clock-set 2026-12-30T00:00:00Z\n", err));
    EXPECT_EQ(clock.NowUnixMs(), engine::core::ParseIso8601Utc("2026-12-30").value());
    for (const char* bad : {"clock 10\n", "clock +x\n", "clock-set yesterday\n"}) {
        std::ostringstream errors;
        EXPECT_FALSE(runner.RunScript(bad, errors)) << bad;
    }
    ScriptRunner withoutClock(*app, out);
    EXPECT_FALSE(withoutClock.RunScript("clock +1\n", err));
}

} // namespace
