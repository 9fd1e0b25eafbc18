#pragma once
#include "engine/core/ScriptHost.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::app {

class Application;

class HeadlessClock;

// Plays a session headless from a script of commands, one per line; "#" starts a comment.
// Built-in: "frames N", "seconds S", "quit", "print-scene", "focus on|off", "background on|off",
// and with a clock "clock +S", "clock-set ISO8601". Later layers add their own commands.
// A number that is not finite or lies outside its command's range stops the script.
class ScriptRunner final : public core::IScriptHost {
public:
    // The most one "frames" or "seconds" plays (about 19 and 11 days of play); the command line
    // holds to the same bounds.
    static constexpr long MaxFrames = 100'000'000;
    static constexpr double MaxSeconds = 1'000'000;
    // The furthest one "clock +S" moves the wall clock: a leap year.
    static constexpr double MaxClockStepSeconds = 366.0 * 24 * 60 * 60;

    // The clock, when given, moves with every frame played and by the clock commands.
    ScriptRunner(Application& application, std::ostream& out, float frameDelta = 1.0f / 60.0f,
                 HeadlessClock* clock = nullptr);

    void AddCommand(std::string name, Command command) override;

    // Runs the script text; returns false (and writes "script:LINE: error" to the error stream) on
    // the first failing line. The session ends after the script as if "quit" had been given.
    bool RunScript(std::string_view text, std::ostream& err);
    // Runs frames of the fixed delta until the count or the quit request.
    void RunFrames(long count) override;
    // Throws std::out_of_range unless 0 <= seconds <= MaxSeconds.
    void RunSeconds(double seconds);

    [[nodiscard]] float FrameDelta() const { return _frameDelta; }
    [[nodiscard]] std::ostream& Out() override { return _out; }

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

// How a script's number argument reads.
enum class ScriptNumber { Ok, NotANumber, OutOfRange };
// The whole text as a finite number in [min, max]; "nan", "inf" and numbers past either bound
// are OutOfRange, anything else that is not one decimal number NotANumber.
[[nodiscard]] ScriptNumber ParseScriptNumber(std::string_view text, double min, double max, double& value);
// The whole text as a whole number in [min, max] (digits only, no fraction or exponent).
[[nodiscard]] ScriptNumber ParseScriptCount(std::string_view text, long min, long max, long& value);

} // namespace engine::app
