#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine::app {

class Application;

class HeadlessClock;

// Plays a session headless from a script of commands, one per line; "#" starts a comment.
// Built-in: "frames N", "seconds S", "quit", "print-scene", "focus on|off", "background on|off",
// and with a clock "clock +S", "clock-set ISO8601". Later layers add their own commands.
class ScriptRunner {
public:
    // A command returns an empty text on success, else the error that stops the script.
    using Command = std::function<std::string(std::span<const std::string> args)>;

    // The clock, when given, moves with every frame played and by the clock commands.
    ScriptRunner(Application& application, std::ostream& out, float frameDelta = 1.0f / 60.0f,
                 HeadlessClock* clock = nullptr);

    // Replaces a command of the same name.
    void AddCommand(std::string name, Command command);

    // Runs the script text; returns false (and writes "script:LINE: error" to the error stream) on
    // the first failing line. The session ends after the script as if "quit" had been given.
    bool RunScript(std::string_view text, std::ostream& err);
    // Runs frames of the fixed delta until the count or the quit request.
    void RunFrames(long count);
    void RunSeconds(double seconds);

    [[nodiscard]] float FrameDelta() const { return _frameDelta; }
    [[nodiscard]] std::ostream& Out() { return _out; }

private:
    std::string RunLine(const std::vector<std::string>& words);
    void PrintScene();

    Application& _application;
    std::ostream& _out;
    float _frameDelta;
    HeadlessClock* _clock;
    std::map<std::string, Command, std::less<>> _commands;
};

// Splits a script line into words; double quotes group words.
[[nodiscard]] std::vector<std::string> SplitScriptLine(std::string_view line);

} // namespace engine::app
