/*
 * Plays text scripts through a ScriptRunner against a real Application and compares what a
 * component sees in each frame with a written list. A command reports to the shared Input, the
 * frame start hook turns the reports into that frame's state, and the recorder's Update then
 * appends one string to the list. Each played frame therefore gives exactly one entry, so the
 * lists check the number of frames as well as their content. Failing scripts are checked by the
 * text they leave in the error stream.
 */
#include "engine/input/InputCommands.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::input::Input;
using engine::input::Key;
using engine::input::TouchPhase;

// What the game would see of the first touch, frame by frame, from a component's Update.
struct TouchRecorder : engine::scene::Component {
    // Borrowed from the fixture and set by the scene builder right after the component is added;
    // Update dereferences it without a check.
    std::vector<std::string>* Seen = nullptr;
    void Update() override {
        const Input& input = *Input::Current();
        std::string frame;
        if (input.TouchCount() == 0) {
            frame = "-";
        } else {
            const auto& t = input.GetTouch(0);
            frame = std::string(ToString(t.Phase)) + " " + std::to_string(static_cast<int>(t.Position.x)) + "," +
                    std::to_string(static_cast<int>(t.Position.y));
        }
        // Added after the touch part, so a frame can show both, as in "Ended 5,6 F2".
        if (input.GetKeyDown(Key::F2)) frame += " F2";
        Seen->push_back(frame);
    }
};

struct InputCommandsTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-app-input-test";
    std::unique_ptr<engine::app::Application> app;
    Input input;
    std::vector<std::string> seen;
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override {
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        app = std::make_unique<engine::app::Application>(options);
        app->Scenes().RegisterBuilder("Here", [this](engine::scene::Scene& scene) {
            scene.CreateObject("recorder").AddComponent<TouchRecorder>().Seen = &seen;
        });
        // Runs ahead of the components' Update, so events reported between two frames are visible
        // in the very next one.
        app->AddFrameStartHook([this] { input.BeginFrame(); });
        app->Start("Here");
    }
    // The application goes first because its hook and its recorder point into the fixture's input
    // and list. The directory is removed once nothing uses it, and the time, which is global
    // state, is reset for the next test.
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
        engine::core::Time::Reset();
    }

    // Each call gets a fresh runner with freshly registered commands, while the application, the
    // input and the recorded frames carry over. The screen size is passed as a callback, so it is
    // read when asked for and not fixed here.
    bool Run(const std::string& script) {
        engine::app::ScriptRunner runner(*app, out);
        engine::input::RegisterInputCommands(runner, input, [this] {
            return glm::ivec2(app->GetScreen().Width(), app->GetScreen().Height());
        });
        return runner.RunScript(script, err);
    }
};

// The frames commands ask for eight frames but ten are recorded: tap-at and key each play one of
// their own. The tap's press shows in that frame, and its lift lands in the first of the two
// frames that follow.
TEST_F(InputCommandsTest, ScriptCommandsShowAsTouchesInTheFrames) {
    ASSERT_TRUE(Run("down 100 200\nframes 2\nmove 110 190\nframes 1\nup 110 190\nframes 2\n"
                    "tap-at 5 6\nframes 2\nkey F2\nframes 1\n"))
        << err.str();
    const std::vector<std::string> expected{
        "Began 100,200", "Stationary 100,200", "Moved 110,190", "Ended 110,190", "-",
        "Began 5,6", "Ended 5,6", "-", "- F2", "-",
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(InputCommandsTest, BadCommandsStopTheScriptWithTheirReason) {
    struct Case {
        const char* Script;
        const char* Error;
    };
    // The cases cover steps out of turn, malformed arguments and points off the screen. Words such
    // as nan and inf do parse as numbers, so they get past the usage check and have to be caught
    // by the range check.
    const std::vector<Case> cases{
        {"up 1 1\n", "script:1: up: the finger is not down"},
        {"move 1 1\n", "script:1: move: the finger is not down"},
        {"down 1 1\ndown 2 2\n", "script:2: down: the finger is down already"},
        {"down 1 1\ntap-at 2 2\n", "script:2: tap-at: the finger is down already"},
        {"down 1\n", "script:1: usage: down X Y (screen pixels from the bottom left)"},
        {"down x 1\n", "script:1: usage: down X Y (screen pixels from the bottom left)"},
        {"tap-at 721 5\n", "script:1: tap-at: 721 5 is off the 720x1280 screen"},
        {"down 5 -1\n", "script:1: down: 5 -1 is off the 720x1280 screen"},
        {"tap-at nan nan\n", "script:1: tap-at: nan nan is off the 720x1280 screen"},
        {"down 5 nan\n", "script:1: down: 5 nan is off the 720x1280 screen"},
        {"down 1 1\nmove inf 1\n", "script:2: move: inf 1 is off the 720x1280 screen"},
        {"tap-at -inf 3\n", "script:1: tap-at: -inf 3 is off the 720x1280 screen"},
        {"key Hyper\n", "script:1: usage: key NAME (A..Z, Alpha0..Alpha9, F1..F12, Escape, Space, ...)"},
    };
    for (const Case& c : cases) {
        // Emptied first, because the comparison below is with the whole text of the stream.
        err.str("");
        EXPECT_FALSE(Run(c.Script)) << c.Script;
        EXPECT_EQ(err.str(), std::string(c.Error) + "\n") << c.Script;
        // A script that fails after its down command leaves a touch behind, which must not reach
        // the next case.
        input.Clear();
    }
}

TEST_F(InputCommandsTest, BackToBackTapsAndKeysEachShowInTheFramesTheyPlay) {
    constexpr int taps = 200;
    std::string script;
    for (int i = 0; i < taps; ++i) script += "tap-at 5 6\n";
    for (int i = 0; i < taps; ++i) script += "key F2\n";
    script += "frames 2\n";
    ASSERT_TRUE(Run(script)) << err.str();
    // The first tap takes one frame; each later one first lets the last lift land.
    std::vector<std::string> expected{"Began 5,6"};
    // A later tap costs two frames, one for the previous lift and one for its own press, so 200
    // taps give 1 + 2 * 199 = 399 entries.
    for (int i = 1; i < taps; ++i) {
        expected.emplace_back("Ended 5,6");
        expected.emplace_back("Began 5,6");
    }
    // The first key waits for the last tap's lift frame (the two change in one frame).
    expected.emplace_back("Ended 5,6 F2");
    // A repeated key has to be released before it can go down again, so a frame without F2 stands
    // between two presses.
    for (int i = 1; i < taps; ++i) {
        expected.emplace_back("-");
        expected.emplace_back("- F2");
    }
    // The two closing frames; the release of the last key falls in the first of them.
    expected.emplace_back("-");
    expected.emplace_back("-");
    EXPECT_EQ(seen, expected);
}

} // namespace
