/*
 * Plays a text script against an application without a player: each line is split into words, its
 * first word picks a command, and the command steps frames, sends notices, moves the clock or
 * prints the scene. A command returns an empty string on success and an error text otherwise, and
 * RunScript stops at the first error. The clock, when there is one, moves with each frame played,
 * so game time and wall time advance together. A requested quit ends both the frame loop and the
 * script, while the teardown itself is left to the application's owner.
 */
#include "engine/app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessClock.h"

#include "engine/scene/SceneManager.h"

#include <charconv>
#include <functional>
#include <cxxabi.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine::app {
namespace {

// The demangled text is allocated with malloc, hence std::free as the deleter. If demangling
// fails, the raw type name is used.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "Core::UI::CoreGame" reads as "CoreGame"; template arguments are kept whole.
    const auto templateStart = name.find('<');
    // The search for the scope ends at the first template bracket, so "a::Pool<b::Item>" becomes
    // "Pool<b::Item>" and not "Item>". Without a bracket the whole name is searched.
    const auto scopeEnd = name.rfind("::", templateStart);
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

// Reads a number that must fill the whole text and lie within min and max, both included. The
// value is written on success alone, so callers keep their own default after an error.
template <class T>
ScriptNumber ParseWhole(std::string_view text, T min, T max, T& value) {
    const auto* end = text.data() + text.size();
    T parsed{};
    const auto result = std::from_chars(text.data(), end, parsed);
    // Tested before the range error: from_chars moves past all the digits even when they overflow,
    // so a huge number followed by a letter is no number, while the digits alone are out of range.
    if (text.empty() || result.ptr != end) return ScriptNumber::NotANumber;
    if (result.ec == std::errc::result_out_of_range) return ScriptNumber::OutOfRange;
    if (result.ec != std::errc()) return ScriptNumber::NotANumber;
    // NaN fails both comparisons, so it is tested on its own.
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts words such as "nan" and "inf" for floating types, so they arrive here
        // without an error.
        if (!std::isfinite(parsed)) return ScriptNumber::OutOfRange;
    }
    if (parsed < min || parsed > max) return ScriptNumber::OutOfRange;
    value = parsed;
    return ScriptNumber::Ok;
}

std::string Bounds(double min, double max) {
    std::ostringstream text;
    // Fixed notation without decimals prints 1000000 in full, where the default format would give
    // 1e+06.
    text << std::fixed;
    text.precision(0);
    text << min << " to " << max;
    return text.str();
}

// The error of a number argument: the usage when it is no number, its bounds when outside them.
std::string NumberError(ScriptNumber result, const std::string& usage, const std::string& command,
                        const std::string& text, double min, double max) {
    if (result == ScriptNumber::NotANumber) return usage;
    return command + ": " + text + " is not a number from " + Bounds(min, max);
}

} // namespace

ScriptNumber ParseScriptNumber(std::string_view text, double min, double max, double& value) {
    return ParseWhole(text, min, max, value);
}

// Takes whole numbers only: "1.5" and "1e3" stop before the end of the text and count as no
// number, although ParseScriptNumber reads both.
ScriptNumber ParseScriptCount(std::string_view text, long min, long max, long& value) {
    return ParseWhole(text, min, max, value);
}

// Quotes switch splitting off and on and are not kept, so they may sit inside a word: say "a b"c
// gives the two words say and a bc. A pair of quotes with nothing between them gives an empty
// word, and an unclosed quote runs to the end of the line. Treating \r as a blank lets files with
// Windows line ends work.
std::vector<std::string> SplitScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::string current;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(current);
    return words;
}

// The clock may be null, in which case the clock commands answer with an error and frames move no
// wall time. The handlers registered here capture this, so they depend on the runner staying at
// its address.
ScriptRunner::ScriptRunner(Application& application, std::ostream& out, float frameDelta, HeadlessClock* clock)
    : _application(application), _out(out), _frameDelta(frameDelta), _clock(clock) {
    AddCommand("frames", [this](std::span<const std::string> args) -> std::string {
        long count = 0;
        const std::string usage = "usage: frames N";
        // A leading minus gets the usage text rather than the bounds message.
        if (args.size() != 1 || args[0].starts_with('-')) return usage;
        const auto read = ParseScriptCount(args[0], 0, MaxFrames, count);
        if (read != ScriptNumber::Ok) return NumberError(read, usage, "frames", args[0], 0, MaxFrames);
        RunFrames(count);
        return {};
    });
    AddCommand("seconds", [this](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        const std::string usage = "usage: seconds S";
        if (args.size() != 1 || args[0].starts_with('-')) return usage;
        const auto read = ParseScriptNumber(args[0], 0, MaxSeconds, seconds);
        if (read != ScriptNumber::Ok) return NumberError(read, usage, "seconds", args[0], 0, MaxSeconds);
        RunSeconds(seconds);
        return {};
    });
    AddCommand("quit", [this](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: quit";
        // Only raises a flag; RunFrames and RunScript check it and stop.
        _application.RequestQuit();
        return {};
    });
    auto onOff = [this](const char* usage, AppNotice on, AppNotice off) {
        return [this, usage, on, off](std::span<const std::string> args) -> std::string {
            if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return usage;
            _application.SendNotice(args[0] == "on" ? on : off);
            return {};
        };
    };
    // Focus on is the normal state; "focus off" is the player switching away.
    AddCommand("focus", onOff("usage: focus on|off", AppNotice::FocusGained, AppNotice::FocusLost));
    // Here "on" is the unusual state: it sends Paused, which puts the application in the
    // background.
    AddCommand("background", onOff("usage: background on|off", AppNotice::Paused, AppNotice::Resumed));
    AddCommand("clock", [this](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        if (!_clock) return "this session has no script clock";
        const std::string usage = "usage: clock +S";
        // The plus is required and then cut off, because from_chars does not accept one. Refusing
        // "+-" as well means this command cannot turn the clock back: "+90" moves it 90 seconds
        // ahead without playing a frame.
        if (args.size() != 1 || !args[0].starts_with('+') || args[0].starts_with("+-")) return usage;
        const auto read = ParseScriptNumber(std::string_view(args[0]).substr(1), 0, MaxClockStepSeconds, seconds);
        if (read != ScriptNumber::Ok) return NumberError(read, usage, "clock", args[0], 0, MaxClockStepSeconds);
        _clock->AdvanceSeconds(seconds);
        return {};
    });
    AddCommand("clock-set", [this](std::span<const std::string> args) -> std::string {
        if (!_clock) return "this session has no script clock";
        const auto ms = args.size() == 1 ? core::ParseIso8601Utc(args[0]) : std::nullopt;
        if (!ms) return "usage: clock-set ISO8601 (e.g. 2026-12-30T07:55:00Z)";
        // Unlike the clock command, this sets an absolute time and may go backwards.
        _clock->Set(*ms);
        return {};
    });
    AddCommand("print-scene", [this](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-scene";
        PrintScene();
        return {};
    });
}

// A name that is already taken gets the new handler, so a built-in command can be replaced.
void ScriptRunner::AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

void ScriptRunner::RunFrames(long count) {
    for (long i = 0; i < count && !_application.IsQuitRequested(); ++i) {
        // Advanced before the frame, so code in the frame reads the time at its end. A frame that
        // requests a quit is still played through, and the loop stops before the next.
        if (_clock) _clock->AdvanceSeconds(_frameDelta);
        _application.RunFrame(_frameDelta);
    }
}

void ScriptRunner::RunSeconds(double seconds) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= MaxSeconds)) {
        throw std::out_of_range("Seconds to play outside " + Bounds(0, MaxSeconds) + ": " + std::to_string(seconds));
    }
    // Rounds up to whole frames: with a frame of 0.25, 1.1 seconds make 4.4 and play 5 frames. The
    // small subtraction absorbs rounding error, so a quotient of 4.0000005 still plays 4.
    RunFrames(static_cast<long>(std::ceil(seconds / _frameDelta - 1e-6)));
}

// Needs at least one word; RunScript skips lines that have none.
std::string ScriptRunner::RunLine(const std::vector<std::string>& words) {
    const auto it = _commands.find(words.front());
    if (it == _commands.end()) return "unknown command \"" + words.front() + "\"";
    return it->second(std::span<const std::string>(words).subspan(1));
}

bool ScriptRunner::RunScript(std::string_view text, std::ostream& err) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script file.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = SplitScriptLine(line);
        if (words.empty()) continue;
        std::string error;
        try {
            error = RunLine(words);
        } catch (const std::exception& e) {
            // An exception from a command is reported like a returned error, with the line number,
            // and ends the script.
            error = e.what();
        }
        if (!error.empty()) {
            err << "script:" << number << ": " << error << '\n';
            return false;
        }
        // A quit requested by this line ends the script as a success, and the lines after it are
        // not run.
        if (_application.IsQuitRequested()) break;
    }
    return true;
}

void ScriptRunner::PrintScene() {
    auto& scenes = _application.Scenes();
    _out << "scene " << scenes.GetActiveSceneName() << '\n';
    // Roots at two spaces, each child two more, in sibling order.
    std::function<void(const scene::SceneObject&, int)> printObject = [&](const scene::SceneObject& object, int depth) {
        _out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.GetName()
             << (object.IsActive() ? "" : " (inactive)") << " [";
        bool first = true;
        for (const auto& component : object.GetComponents()) {
            const scene::Component& c = *component;
            // typeid on a reference to a polymorphic object gives its actual class, so the derived
            // component's name is printed. An inactive object with two components reads as "Name
            // (inactive) [A, B]".
            _out << (first ? "" : ", ") << ShortTypeName(typeid(c));
            first = false;
        }
        _out << "]\n";
        for (const auto& child : object.GetChildren()) printObject(*child, depth + 1);
    };
    auto printObjects = [&](const scene::Scene& scene) {
        for (const auto& object : scene.GetObjects()) printObject(*object, 1);
    };
    // Without an active scene the listing goes straight on to the persistent objects.
    if (auto* active = scenes.GetActiveScene()) printObjects(*active);
    _out << "persistent\n";
    printObjects(scenes.GetPersistentScene());
    _out.flush();
}

} // namespace engine::app
