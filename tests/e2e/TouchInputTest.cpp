// Touches played through the script commands into the gameplay scene's input systems.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TouchCase {
    const char* Name;
    const char* Script;
    // Exit code of the whole process: 0 when the script plays to its end, 1 when a command is
    // refused.
    int ExitCode;
    const char* Expected; // in the output
};

TEST(TouchInput, ScriptedTouchesPlayThroughTheGameplaySceneOrStopTheScript) {
    const TouchCase cases[] = {
        {"tap, hold and drag", "tap-at 360 640\nframes 2\ndown 100 200\nframes 40\nmove 300 200\nmove 300 900\n"
                               "frames 2\nup 300 900\nframes 2\ntap-at 10 10\nframes 1\n",
         0, "the scene is GameplayScene"},
        {"lift without a finger down", "up 10 10\n", 1, "up: the finger is not down"},
        {"touch off the screen", "down 5000 10\n", 1, "is off the 720x1280 screen"},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Constructed anew in each pass and destroyed at its end, after the run that uses its path
        // as the data directory.
        e2e::TempDir dir("touch-input");
        const auto script = dir.WriteScript("touch.txt", c.Script);
        const auto result = e2e::RunGame("--scene GameplayScene --data-dir '" + dir.Path().string() + "' --script '" +
                                         script + "'");
        EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Output;
        EXPECT_NE(result.Output.find(c.Expected), std::string::npos) << result.Output;
        // Checked for the refused scripts too: a bad touch has to come back as its own message
        // with exit code 1, not as an [error] line.
        EXPECT_EQ(result.Output.find("[error]"), std::string::npos) << result.Output;
    }
}

} // namespace
