#include "GameProcess.h"

#include "frontend/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using e2e::TempDir;

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Capture(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
    pclose(pipe);
    return output;
}

// A real window on a virtual display: a mouse click on it reaches the game as the first finger at
// the game's screen point (the window is the logical 360 x 640, so no scaling).
TEST(WindowRun, AClickInTheWindowArrivesAsATouchAtItsScreenPoint) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are not installed (scripts/setup installs them); the window is not tested";
    }
    TempDir dir("window-run");
    const auto shot = (dir.Path() / "window.png").string();
    const auto script = dir.WriteScript("play.txt", "wait-touch 20\n"
                                                    "print-input\n"
                                                    "screenshot " + shot + "\n"
                                                    "quit\n");
    const std::string display = ":" + std::to_string(90 + getpid() % 100);
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    const std::string command =
        "bash -c '"
        "Xvfb " + display + " -screen 0 1024x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!; "
        "trap \"kill $xvfb\" EXIT; "
        "for i in $(seq 100); do [ -e " + socket + " ] && break; sleep 0.1; done; "
        // The desktop bus library SDL opens for the window keeps its connection until exit; leaks
        // are checked in the headless runs.
        "DISPLAY=" + display + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \"" + TB_GAME_EXE + "\" --window-size 360x640 --data-dir \"" +
        dir.Path().string() + "\" --script \"" + script + "\" > \"" + dir.Path().string() + "/out.txt\" 2>&1 & game=$!; "
        "id=$(DISPLAY=" + display + " timeout 20 xdotool search --sync --onlyvisible --name \"Tile Battles\" | head -1); "
        "echo window $id; "
        "sleep 0.5; DISPLAY=" + display + " xdotool mousemove --window $id 90 160 click 1; "
        "wait $game; echo exit $?; cat \"" + dir.Path().string() + "/out.txt\"'";
    const std::string output = Capture(command);

    EXPECT_NE(output.find("exit 0\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("playing headless"), std::string::npos) << output;
    EXPECT_NE(output.find("input 1 touch\n  finger 0 Began 90 480\n"), std::string::npos) << output;
    const auto image = frontend::ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << output;
    EXPECT_EQ(image->Width, 360);
    EXPECT_EQ(image->Height, 640);
}

} // namespace
