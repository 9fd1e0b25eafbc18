// The game executable: plays in a window when one is available, else headless.
#include "Cheats/CheatCanvasBuilder.h"
#include "Infrastructure/GameCommands.h"
#include "Core/Quadrels/QuadrelCommands.h"
#include "Scenes/GameScenes.h"
#include "frontend/Frontend.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/input/InputCommands.h"
#include "engine/ui/UiCommands.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataError.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

// Used when --data-dir is not given. The first test that passes wins, and a variable set to an
// empty string counts as unset. With XDG_DATA_HOME=/x the folder is /x/tile-battles; with only
// HOME=/h it is /h/.local/share/tile-battles. Only a path is built here, no folder is made.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tile-battles";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tile-battles";
    }
    return std::filesystem::current_path() / "save";
}

// Looks at the environment alone and opens no connection to a display; either variable is enough,
// and an empty one counts as unset. Run turns a false into a headless run.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value && *value) return true;
    }
    return false;
}

// "WxH" with both sides positive; false otherwise.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    std::smatch match;
    // Five digits at most keep std::stoi within int: the largest side is 99999. The whole text has
    // to match, so "720x1280 " with a trailing blank is refused.
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    if (!std::regex_match(text, match, pattern)) return false;
    width = std::stoi(match[1].str());
    height = std::stoi(match[2].str());
    // The pattern lets zeros through, so "0x720" fails only here, after width and height have been
    // overwritten. The caller must not use them after a false.
    return width > 0 && height > 0;
}

// The command line holds to the script's bounds on how long to play.
std::string CheckFrames(const std::string& text) {
    // The parsed number is dropped. CLI11 reads an empty string from a check as "valid" and any
    // other text as the message to show, and converts the argument into the option's variable
    // itself.
    long frames = 0;
    if (engine::app::ParseScriptCount(text, 0, engine::app::ScriptRunner::MaxFrames, frames) ==
        engine::app::ScriptNumber::Ok) {
        return {};
    }
    return "not a whole number from 0 to " + std::to_string(engine::app::ScriptRunner::MaxFrames) + ": " + text;
}

std::string CheckSeconds(const std::string& text) {
    double seconds = 0;
    if (engine::app::ParseScriptNumber(text, 0, engine::app::ScriptRunner::MaxSeconds, seconds) ==
        engine::app::ScriptNumber::Ok) {
        return {};
    }
    // The cast to long keeps the message short: std::to_string prints a double with six decimals,
    // 5 as 5.000000.
    return "not a number from 0 to " + std::to_string(static_cast<long>(engine::app::ScriptRunner::MaxSeconds)) + ": " +
           text;
}

// Declared ahead so that main can call it; the unnamed namespace reopened below is the same one,
// so this and the body are one function.
int Run(int argc, char** argv);

} // namespace

// Whatever escapes start-up or play ends the process with one error line, never an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const engine::storage::DataError& e) {
        engine::core::Log::Error(e.what());
        // Code 2 is shared with the arguments Run refuses itself; the other exceptions fall
        // through to the 1 at the end.
        return 2;
    } catch (const std::exception& e) {
        engine::core::Log::Error(std::string("Stopped by an unexpected error: ") + e.what());
    } catch (...) {
        engine::core::Log::Error("Stopped by an unexpected error of unknown kind");
    }
    return 1;
}

namespace {

// Sets up in a fixed order: options, clock, application, game, front end, first scene, commands,
// then play. Locals are destroyed in reverse, so the runner and the front end go before the
// application they refer to, and the clock goes last. Returns 0 after play, 1 when a script fails,
// 2 for a refused size, time or scene.
int Run(int argc, char** argv) {
    CLI::App cli{"Tile Battles"};
    bool headless = false;
    bool device = false;
    bool cheats = false;
    std::string dataDir;
    std::string resourcesDir = TB_RESOURCES_DIR;
    // Optional, so that --seed 0 differs from no seed at all; without the option Random::Seed is
    // not called.
    std::optional<std::uint32_t> seed;
    long frames = 600;
    std::optional<double> seconds;
    std::string scriptFile;
    std::string startScene = Scenes::LoadingSceneName;
    std::string utc;
    std::string windowSize;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_flag("--device", device, "Run as on a player's device: analytics report to their services");
    cli.add_flag("--cheats", cheats, "Show the developer cheat overlay");
    cli.add_option("--window-size", windowSize, "Logical screen size WxH (720x1280 by default)");
    cli.add_option("--data-dir", dataDir, "Folder of the player's saved data");
    cli.add_option("--resources", resourcesDir, "Folder of the shipped tuning assets");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--frames", frames, "Frames to play headless without a script")->check(CheckFrames);
    cli.add_option("--seconds", seconds, "Seconds to play headless without a script")->check(CheckSeconds);
    cli.add_option("--script", scriptFile, "Script of inputs to play")->check(CLI::ExistingFile);
    cli.add_option("--scene", startScene, "Scene to start in (the entry scene by default)");
    cli.add_option("--utc", utc, "UTC wall clock at start, ISO 8601 (e.g. 2026-12-30T07:55:00Z)");
    // Returns from Run on --help or a bad argument, with CLI11's own exit code.
    CLI11_PARSE(cli, argc, argv);
    // The default of 600 cannot be told from a typed 600 by value, and a window must run without a
    // limit unless the option was really given.
    const bool framesGiven = cli.count("--frames") > 0;
    int screenWidth = 720;
    int screenHeight = 1280;
    if (!windowSize.empty() && !ParseWindowSize(windowSize, screenWidth, screenHeight)) {
        std::cerr << "--window-size: not WxH: " << windowSize << '\n';
        return 2;
    }

    // Comes before the application is built, so that draws made during start-up already follow the
    // seed.
    if (seed) engine::core::Random::Seed(*seed);

    std::int64_t startMs = engine::core::SystemUtcClock().NowUnixMs();
    if (!utc.empty()) {
        const auto parsed = engine::core::ParseIso8601Utc(utc);
        if (!parsed) {
            std::cerr << "--utc: not an ISO 8601 time: " << utc << '\n';
            return 2;
        }
        startMs = *parsed;
    }
    engine::app::HeadlessClock clock(startMs);
    // Installed before the application exists, so code that asks for the time while starting gets
    // this clock and not the system's.
    engine::core::ScopedUtcClock installedClock(clock);

    engine::app::ApplicationOptions options;
    options.ResourcesDir = resourcesDir;
    options.DataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    // The flag wins over a display that is present, and a missing display forces headless without
    // the flag.
    options.Headless = headless || !HasDisplay();
    options.IsEditor = !device;

    engine::app::Application application(options);
    application.GetScreen().SetResolution(screenWidth, screenHeight, false);
    const auto platform = Scenes::RegisterGame(application);
    frontend::FrontendOptions frontOptions;
    frontOptions.Window = !options.Headless;
    frontend::Frontend front(application, platform, frontOptions);
    // Tested before Start, so a mistyped --scene ends in one error line and code 2.
    if (!application.Scenes().HasScene(startScene)) {
        engine::core::Log::Error("Unknown scene: " + startScene);
        return 2;
    }
    application.Start(startScene);
    // Stands for a build made with the cheats' define.
    if (cheats) Cheats::UI::CreateCheatCanvas(application);
    engine::core::Log::Message("Started in scene " + application.Scenes().GetActiveSceneName());

    engine::app::ScriptRunner runner(application, std::cout, 1.0f / 60.0f, &clock);
    // The size is read at each call, not stored, so the commands follow a later change of
    // resolution.
    engine::input::RegisterInputCommands(runner, platform.Input, [&application] {
        return glm::ivec2(application.GetScreen().Width(), application.GetScreen().Height());
    });
    engine::ui::RegisterUiCommands(runner, application.Scenes(), &platform.Input);
    Infrastructure::RegisterGameCommands(runner, application);
    Core::Quadrels::RegisterQuadrelCommands(runner, application, platform.Input);
    front.RegisterCommands(runner);
    bool ok = true;
    // The first mode that applies wins: script, window, seconds, frames. So --script ignores
    // --frames and --seconds, and a headless run given --seconds 5 --frames 10 plays the five
    // seconds.
    if (!scriptFile.empty()) {
        std::ifstream file(scriptFile);
        std::stringstream text;
        text << file.rdbuf();
        ok = runner.RunScript(text.str(), std::cerr);
    } else if (front.HasWindow()) {
        // A player at the window plays until it closes, unless told how long.
        front.RunRealTime(framesGiven ? std::optional<long>(frames) : std::nullopt, seconds, &clock);
    } else if (seconds) {
        runner.RunSeconds(*seconds);
    } else {
        runner.RunFrames(frames);
    }
    engine::core::Log::Message("Played " + std::to_string(application.FrameCount()) + " frames; the scene is " +
                               application.Scenes().GetActiveSceneName());
    // Follows the log line, which still needs the active scene's name.
    application.Quit();
    return ok ? 0 : 1;
}

} // namespace
