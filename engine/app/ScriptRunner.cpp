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
#include <typeinfo>

namespace engine::app {
namespace {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // "Core::UI::CoreGame" reads as "CoreGame"; template arguments are kept whole.
    const auto templateStart = name.find('<');
    const auto scopeEnd = name.rfind("::", templateStart);
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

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

ScriptRunner::ScriptRunner(Application& application, std::ostream& out, float frameDelta, HeadlessClock* clock)
    : _application(application), _out(out), _frameDelta(frameDelta), _clock(clock) {
    AddCommand("frames", [this](std::span<const std::string> args) -> std::string {
        long count = 0;
        if (args.size() != 1 || !ParseNumber(args[0], count) || count < 0) return "usage: frames N";
        RunFrames(count);
        return {};
    });
    AddCommand("seconds", [this](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        if (args.size() != 1 || !ParseNumber(args[0], seconds) || seconds < 0) return "usage: seconds S";
        RunSeconds(seconds);
        return {};
    });
    AddCommand("quit", [this](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: quit";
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
    AddCommand("background", onOff("usage: background on|off", AppNotice::Paused, AppNotice::Resumed));
    AddCommand("clock", [this](std::span<const std::string> args) -> std::string {
        double seconds = 0;
        if (!_clock) return "this session has no script clock";
        if (args.size() != 1 || !args[0].starts_with('+') || !ParseNumber(args[0].substr(1), seconds) || seconds < 0) {
            return "usage: clock +S";
        }
        _clock->AdvanceSeconds(seconds);
        return {};
    });
    AddCommand("clock-set", [this](std::span<const std::string> args) -> std::string {
        if (!_clock) return "this session has no script clock";
        const auto ms = args.size() == 1 ? core::ParseIso8601Utc(args[0]) : std::nullopt;
        if (!ms) return "usage: clock-set ISO8601 (e.g. 2026-12-30T07:55:00Z)";
        _clock->Set(*ms);
        return {};
    });
    AddCommand("print-scene", [this](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-scene";
        PrintScene();
        return {};
    });
}

void ScriptRunner::AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

void ScriptRunner::RunFrames(long count) {
    for (long i = 0; i < count && !_application.IsQuitRequested(); ++i) {
        if (_clock) _clock->AdvanceSeconds(_frameDelta);
        _application.RunFrame(_frameDelta);
    }
}

void ScriptRunner::RunSeconds(double seconds) {
    RunFrames(static_cast<long>(std::ceil(seconds / _frameDelta - 1e-6)));
}

std::string ScriptRunner::RunLine(const std::vector<std::string>& words) {
    const auto it = _commands.find(words.front());
    if (it == _commands.end()) return "unknown command \"" + words.front() + "\"";
    return it->second(std::span<const std::string>(words).subspan(1));
}

bool ScriptRunner::RunScript(std::string_view text, std::ostream& err) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto words = SplitScriptLine(line);
        if (words.empty()) continue;
        std::string error;
        try {
            error = RunLine(words);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) {
            err << "script:" << number << ": " << error << '\n';
            return false;
        }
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
            _out << (first ? "" : ", ") << ShortTypeName(typeid(c));
            first = false;
        }
        _out << "]\n";
        for (const auto& child : object.GetChildren()) printObject(*child, depth + 1);
    };
    auto printObjects = [&](const scene::Scene& scene) {
        for (const auto& object : scene.GetObjects()) printObject(*object, 1);
    };
    if (auto* active = scenes.GetActiveScene()) printObjects(*active);
    _out << "persistent\n";
    printObjects(scenes.GetPersistentScene());
    _out.flush();
}

} // namespace engine::app
