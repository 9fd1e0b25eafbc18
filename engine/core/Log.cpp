/*
 * Formats log lines, adds stack frames where the level's policy asks for them, and passes the
 * result to the console and then to the registered sinks. All settings live in one process-wide
 * LogState, built on first use. Write does the work for the three level methods, and RecordingLog
 * joins in as an ordinary sink. Nothing here locks and the console sink is the single-threaded
 * kind, so calls must not overlap between threads.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace engine::core {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::vector<ILogSink*> sinks;
    // Indexed by the numeric value of LogLevel, so a new level needs another entry here.
    std::array<StackTracePolicy, 3> policies{StackTracePolicy::None, StackTracePolicy::None,
                                             StackTracePolicy::None};
    // A count rather than a flag, so that recorders can nest: with two quiet ones alive, the end
    // of the inner one leaves 1 and the console stays silent. It is kept apart from
    // consoleEnabled, which neither of them changes.
    int quietRequests = 0;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state = [] {
        LogState s;
        s.console = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stdout_sink_st>());
        s.console->set_pattern("%v");
        s.console->set_level(spdlog::level::trace);
        s.console->flush_on(spdlog::level::trace);
        return s;
    }();
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Message: return "[message] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x1f) [0x...]".
    std::string text = symbol;
    const auto open = text.find('(');
    // For "app(main+0x1f) [0x...]" open is 3 and plus is 8, which cuts out "main"; that is no
    // mangled name, so it is returned as it stands. For "app(+0x1f) [0x...]" nothing lies between
    // the two, and the result is empty.
    const auto plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) {
        return {};
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and released
    // with free, which also accepts the null of a failure.
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return result;
}

bool IsGameFrame(const std::string& name) {
    if (name.empty()) return false;
    // Matched as prefixes, so "engine::core::Log::Write" is dropped and "Player::Jump()" is kept.
    // "main" is compared whole below, or a game function such as "mainMenu" would go too.
    static constexpr std::array<std::string_view, 6> foreign{"engine::", "std::", "__", "testing::",
                                                            "spdlog::", "fmt::"};
    return std::none_of(foreign.begin(), foreign.end(),
                        [&](std::string_view p) { return name.starts_with(p); }) &&
           name != "main";
}

} // namespace

std::vector<std::string> CaptureStackTrace(StackTracePolicy policy, int skipFrames) {
    std::vector<std::string> frames;
    if (policy == StackTracePolicy::None) return frames;
    std::array<void*, 64> addresses{};
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    char** symbols = backtrace_symbols(addresses.data(), count);
    if (!symbols) return frames;
    // Entry 0 belongs to the call of backtrace itself, so it is passed over along with skipFrames
    // more.
    for (int i = 1 + skipFrames; i < count; ++i) {
        std::string name = Demangle(symbols[i]);
        if (policy == StackTracePolicy::GameOnly && !IsGameFrame(name)) continue;
        // Only the Full policy gets here with an empty name, and it shows the raw symbol text
        // instead; GameOnly has already dropped such a frame.
        frames.push_back(name.empty() ? symbols[i] : name);
    }
    // The array and its strings are one allocation, so a single free releases them all, after the
    // names were copied.
    std::free(symbols);
    return frames;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::string line(text);
    const auto policy = state.policies[static_cast<size_t>(level)];
    if (policy != StackTracePolicy::None) {
        // The log's own frames go by name, not by count: an optimised build folds some of them away.
        auto frames = CaptureStackTrace(policy);
        const auto caller = std::find_if_not(frames.begin(), frames.end(), [](const std::string& f) {
            return f.starts_with("engine::core::Log::") || f.starts_with("engine::core::CaptureStackTrace");
        });
        // Drops only the leading run of log frames. Under GameOnly the engine frames are already
        // gone, so nothing is erased.
        frames.erase(frames.begin(), caller);
        for (const auto& frame : frames) {
            line += "\n  at ";
            line += frame;
        }
    }
    if (state.consoleEnabled && state.quietRequests == 0) {
        // The text goes in as an argument, so braces in a message are not read as format fields.
        // Every level logs as info; the prefix tells them apart.
        state.console->info("{}{}", Prefix(level), line);
    }
    // Copy: a sink may remove itself while it is told.
    const auto sinks = state.sinks;
    for (ILogSink* sink : sinks) sink->Write(level, line);
}

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetStackTracePolicy(LogLevel level, StackTracePolicy policy) {
    State().policies[static_cast<size_t>(level)] = policy;
}

StackTracePolicy Log::GetStackTracePolicy(LogLevel level) { return State().policies[static_cast<size_t>(level)]; }

void Log::AddSink(ILogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

RecordingLog::RecordingLog(bool quietConsole) : _quietConsole(quietConsole) {
    Log::AddSink(this);
    if (_quietConsole) ++State().quietRequests;
}

RecordingLog::~RecordingLog() {
    Log::RemoveSink(this);
    if (_quietConsole) --State().quietRequests;
}

void RecordingLog::Write(LogLevel level, std::string_view text) {
    // Stack frames follow the first line; tests match the text itself.
    const auto end = text.find('\n');
    // Without a newline, end is npos and substr keeps the whole text.
    _entries.emplace_back(level, std::string(text.substr(0, end)));
}

int RecordingLog::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const auto& e) { return e.first == level; }));
}

bool RecordingLog::Contains(LogLevel level, std::string_view part) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        return e.first == level && e.second.find(part) != std::string::npos;
    });
}

} // namespace engine::core
