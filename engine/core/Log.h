#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::core {

enum class LogLevel { Message, Warning, Error };

// Which call-stack frames a log line of a level carries.
enum class StackTracePolicy { None, GameOnly, Full };

// Receives every line the log writes, after the console.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Process-wide log over spdlog: "[message] ...", "[warning] ...", "[error] ..." on stdout.
class Log {
public:
    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetStackTracePolicy(LogLevel level, StackTracePolicy policy);
    [[nodiscard]] static StackTracePolicy GetStackTracePolicy(LogLevel level);

    // Sinks are not owned; a sink removes itself before it dies.
    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    // Console output on or off (tests that expect errors keep the output quiet).
    static void SetConsoleEnabled(bool enabled);
};

// Frames of the current call stack, demangled; GameOnly drops engine and library frames.
[[nodiscard]] std::vector<std::string> CaptureStackTrace(StackTracePolicy policy, int skipFrames = 0);

// Collects log lines while it lives; the fake log of tests.
class RecordingLog final : public ILogSink {
public:
    explicit RecordingLog(bool quietConsole = true);
    ~RecordingLog() override;
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    [[nodiscard]] const std::vector<std::pair<LogLevel, std::string>>& Entries() const { return _entries; }
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view part) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<std::pair<LogLevel, std::string>> _entries;
    bool _quietConsole;
};

} // namespace engine::core
