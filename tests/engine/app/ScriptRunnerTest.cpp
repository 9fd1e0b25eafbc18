#include "engine/app/ScriptRunner.h"

#include "engine/app/Application.h"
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
